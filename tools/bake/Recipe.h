/// Sound recipes, read into the notes that they stand for.
#pragma once

#include "Source.h"

#include <optional>

namespace bake {

/// A value that slides, evenly to the ear, over the length of a note.
struct Glide {
    double from = 0, to = 0;

    double at(double progress) const;
};

struct Wobble {
    double rate = 0, depth = 0;
};

struct Voice;

struct Note {
    const Voice* voice = nullptr;
    double start = 0, length = 0, attack = 0;
    /// How long it takes to fade after staying level; none for a note that dies away from its start.
    std::optional<double> release;
    double gain = 1, pan = 0;
    Glide pitch;
    std::optional<Glide> lowPass, highPass, bandPass;
    double resonance = 0;
    Wobble vibrato, tremolo;
    unsigned seed = 0;
};

struct Recipe {
    std::string id;
    std::string place;
    /// The lines as typed.
    std::string text;
    /// Only a theme has one.
    std::optional<double> loopLength;
    double room = 0;
    double decibels = 0;
    std::vector<Note> notes;

    static std::vector<Recipe> read(const fs::path& path);
};

} // namespace bake
