/// Decoded sound.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Signed 16-bit stereo samples, left and right in turn.
struct Pcm {
    static constexpr int channels = 2;

    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    std::size_t frameCount() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frameCount()) / sampleRate; }
};

} // namespace platform
