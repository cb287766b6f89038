/// The synthesiser: what each voice of a recipe sounds like.
#pragma once

#include "Recipe.h"

namespace bake {

inline constexpr int sampleRate = 44100;

struct Voice {
    enum class Source { partials, hiss, rumble, randomTicks, regularTicks };

    struct Partial {
        double ratio, strength;
        /// How many times it falls by e over the note, besides the note's own decay.
        double damping = 0;
    };

    Source source = Source::partials;
    std::vector<Partial> partials = {};
    /// The strength of the click with which it is struck.
    double strike = 0;
    bool swells = false;

    static const Voice& named(const std::string& name);
};

/// The note alone, in one channel.
std::vector<float> play(const Note& note);

} // namespace bake
