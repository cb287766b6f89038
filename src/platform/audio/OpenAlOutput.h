/// Where OpenAL's mix goes: the speakers, or memory from which the game takes it frame by frame.
#pragma once

#include "platform/audio/OpenAlAudio.h"

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class OpenAlOutput {
public:
    static constexpr int mixRate = 44100;

    /// Throws when neither the speakers nor the mixer in memory can be opened.
    explicit OpenAlOutput(AudioOutput wanted);
    ~OpenAlOutput();

    ALCcontext* context() const;
    bool isLoopback() const;
    /// Mixes as many stereo frames as the samples have room for; only for the mixer in memory.
    void render(std::vector<std::int16_t>& samples);
    /// Lets the speakers stop while nothing plays, and starts them again before anything does.
    void rest(bool resting);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

} // namespace platform
