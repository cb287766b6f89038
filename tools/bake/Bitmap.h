/// Pixels in memory, and their picture files.
#pragma once

#include "Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _cairo;
struct _cairo_surface;

namespace bake {

using Pen = std::shared_ptr<_cairo>;
using Surface = std::shared_ptr<_cairo_surface>;

/// Premultiplied 0xAARRGGBB, row after row.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, uint32_t colour = 0);

    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool empty() const { return pixels.empty(); }
    bool isOneColour() const;
    /// The bounds of the pixels at least this opaque, of 255.
    Rect ink(unsigned alpha) const;
    Bitmap cut(const Rect& region) const;
    /// Copies `source` in, repeating its outermost pixels `bleed` times around it.
    void paste(const Bitmap& source, int x, int y, int bleed = 0);

    /// Views of these pixels for cairo, which must not outlive them.
    Surface surface() const;
    Pen pen();

    std::string_view bytes() const;
    std::string png() const;
    /// As seen over black.
    std::string jpeg() const;
};

} // namespace bake
