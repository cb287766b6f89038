/// A piece of a drawing on its way to pixels.
#pragma once

#include "Bitmap.h"
#include "Cache.h"

namespace bake {

/// How far from the screen art may lie when no box holds it.
inline constexpr Rect wholeDesk{-1920, -1080, 5760, 3240};

struct Picture {
    /// The file, line and layer, for mistakes.
    std::string place;
    /// SVG elements with their definitions.
    std::string markup;
    /// Art outside it is cut off.
    Rect limit = wholeDesk;
    /// The picture fills its limit instead of being trimmed to its art.
    bool exact = false;
    /// Pixels to a design unit.
    double resolution = 1;

    /// Filled in by `paint`; both are empty when nothing is drawn.
    Bitmap bitmap = {};
    Rect area = {};

    void paint(const Cache& cache);
    /// The part of the area that is at least half opaque, which leaves out shadows and glows.
    Rect solidArea() const;
};

std::string svgDocument(const std::string& markup, const Rect& area, int width, int height);

} // namespace bake
