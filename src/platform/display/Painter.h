/// What a display object may ask of whoever draws it.
#pragma once

#include "platform/geometry/Geometry.h"

#include <cstdint>
#include <span>

namespace platform {

class DisplayObject;
class Texture;

/// 0xRRGGBB.
using Color = std::uint32_t;

enum class BlendMode {
    Inherit,
    Normal,
    None, ///< replaces what lies below, whatever the alpha
};

/// What an object inherits on the way down from the stage.
struct PaintState {
    /// From the object's own units to window pixels.
    Matrix transform;
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
};

class Painter {
public:
    virtual ~Painter() = default;

    virtual void drawChild(DisplayObject& child, const PaintState& parentState) = 0;
    virtual void drawTexture(const Texture& texture, const Rectangle& area, const PaintState& state) = 0;
    virtual void fillRectangle(const Rectangle& area, Color color, const PaintState& state) = 0;
    virtual void fillTriangles(std::span<const Point> corners, Color color, const PaintState& state) = 0;
};

} // namespace platform
