/// Gathers triangles that share a texture and a blend, and hands each run to GL in one draw call.
#pragma once

#include "platform/geometry/Geometry.h"
#include "platform/render/GpuTexture.h"
#include "platform/render/Programs.h"

#include <array>
#include <span>
#include <vector>

namespace platform {

enum class Blend {
    Replace,
    Over,
    Trim, ///< keeps what lies below only where the source has alpha
};

/// Premultiplied RGBA.
using Tint = std::array<std::uint8_t, 4>;
constexpr Tint noTint{255, 255, 255, 255};

/// Where drawing goes. Everything is placed in window pixels, whichever the canvas.
struct Canvas {
    /// Null for the window itself.
    GpuTexture* layer = nullptr;
    /// The part of the window that the canvas stands for.
    Rectangle area;
    Rectangle clip;
};

struct Material {
    /// Null for a flat colour.
    std::shared_ptr<const GpuTexture> texture;
    Blend blend = Blend::Over;
    /// Other than zero, the texture's alpha is blurred along this step.
    Point blurStep{};

    friend bool operator==(const Material&, const Material&) = default;
};

class Batch {
public:
    /// Forgets whatever an interrupted frame left behind.
    void beginFrame();
    int drawCalls() const { return drawCalls_; }

    const Canvas& canvas() const { return canvas_; }
    void setCanvas(const Canvas& canvas);
    void clear(Tint color);

    /// `region` is in texture coordinates, 0 to 1.
    void addQuad(const Material& material, const Rectangle& area, const Matrix& transform, const Rectangle& region,
                 Tint tint);
    void addTriangles(const Material& material, std::span<const Point> corners, const Matrix& transform, Tint tint);
    void flush();

private:
    struct Vertex {
        float x, y, u, v;
        Tint tint;
    };

    void prepare(const Material& material, Tint tint);
    Shading shading() const;

    Programs programs_;
    Canvas canvas_;
    Matrix windowToDevice_;
    Material material_;
    bool tinted_ = false;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

} // namespace platform
