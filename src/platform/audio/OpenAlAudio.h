/// Audio on OpenAL Soft.
#pragma once

#include "platform/audio/Audio.h"

namespace platform {

class Fetcher;

enum class AudioOutput {
    /// Falls back to the loopback on a machine without a sound device.
    Speakers,
    /// Mixes into memory, on the frame clock.
    Loopback,
};

std::unique_ptr<Audio> openAudio(AudioOutput output, Fetcher& fetcher);

} // namespace platform
