/// Shows an artist what the game will make of some drawings.
#pragma once

#include "Bitmap.h"
#include "Cache.h"

namespace bake {

struct Preview {
    std::vector<fs::path> sources;
    /// The one movie or picture to show; all when empty.
    std::string only;
    int frame = 0;
    bool everyFrame = false;
    /// Each `NAME=FRAME`, `NAME=on` or `NAME=off`.
    std::vector<std::string> choices;
    bool zones = false;

    /// One subject at its true size, or a contact sheet of several.
    Bitmap draw(const Cache& cache) const;
};

/// The drawing as an SVG file that needs no other.
std::string plainSvgOf(const fs::path& source);

} // namespace bake
