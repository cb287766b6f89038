/// Turns a recipe's notes into finished, levelled sound.
#pragma once

#include "Recipe.h"

namespace bake {

/// Stereo samples, left and right in turn.
struct Mix {
    std::vector<float> samples;

    explicit Mix(const Recipe& recipe);

    std::string_view bytes() const;
    std::string mp3() const;

    /// How to tell ffmpeg what `bytes` are.
    static constexpr const char* ffmpegFormat = "-f f32le -ar 44100 -ac 2";
};

} // namespace bake
