/*
 * Collects quads and triangles as vertices in device coordinates and draws them when the material
 * changes, the run grows long, the canvas changes or is cleared, or `flush` is called. Both add
 * methods go through `prepare`, which decides whether the waiting run can go on, and then
 * transform their corners with the matrix that `setCanvas` worked out. A canvas therefore has to
 * be set before anything is added, and the last run needs a `flush` before its pixels are read or
 * shown.
 */
#include "platform/render/Batch.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace platform {
namespace {

constexpr Rectangle deviceSpace{-1, -1, 2, 2};
/// In vertices. Mesa's software rasteriser leaves its fast path for a draw call of more than 4096.
constexpr std::size_t longestRun = 4000;

/// The canvas in GL's pixels. The window's rows run upwards; a layer's are stored top first, like any picture's.
Rectangle pixelArea(const Canvas& canvas) {
    if (canvas.layer)
        return {0, 0, static_cast<double>(canvas.layer->width()), static_cast<double>(canvas.layer->height())};
    // The negative height turns the rows over: in a window 600 high, y = 0 maps to 600 and y = 600
    // maps to 0.
    return {0, canvas.area.height, canvas.area.width, -canvas.area.height};
}

GLint nearest(double value) {
    return static_cast<GLint>(std::lround(value));
}

void applyBlend(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied, so Over adds the source as it is to what the rest of its alpha
    // lets through. Trim adds nothing of the source and scales what lies below, alpha included, by
    // the source's alpha.
    if (blend == Blend::Over)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
}

} // namespace

void Batch::beginFrame() {
    vertices_.clear();
    drawCalls_ = 0;
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    for (const auto attribute : {Programs::position, Programs::textureCoordinates, Programs::color})
        glEnableVertexAttribArray(attribute);
}

void Batch::setCanvas(const Canvas& canvas) {
    // The waiting vertices were transformed for the old canvas and must be drawn before its
    // framebuffer, viewport and scissor are replaced.
    flush();
    canvas_ = canvas;
    if (canvas.layer)
        canvas.layer->bindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const Matrix toPixels = Matrix::mapping(canvas.area, pixelArea(canvas));
    const Rectangle viewport = toPixels.apply(canvas.area);
    const Rectangle clip = toPixels.apply(canvas.clip);
    windowToDevice_ = toPixels.then(Matrix::mapping(viewport, deviceSpace));
    glViewport(0, 0, nearest(viewport.width), nearest(viewport.height));
    // Edges are rounded rather than sizes, so that clips which share an edge meet without a gap.
    // From 10.4 to 20.6 this gives 10 to 21, a width of 11, where rounding 10.2 would give 10.
    glScissor(nearest(clip.x), nearest(clip.y), nearest(clip.right()) - nearest(clip.x),
              nearest(clip.bottom()) - nearest(clip.y));
}

void Batch::clear(Tint color) {
    flush();
    glClearColor(color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, color[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::addQuad(const Material& material, const Rectangle& area, const Matrix& transform, const Rectangle& region,
                    Tint tint) {
    prepare(material, tint);
    const Matrix toDevice = transform.then(windowToDevice_);
    const auto corner = [&](double across, double down) {
        const Point place = toDevice.apply(Point{area.x + across * area.width, area.y + down * area.height});
        return Vertex{static_cast<float>(place.x), static_cast<float>(place.y),
                      static_cast<float>(region.x + across * region.width),
                      static_cast<float>(region.y + down * region.height), tint};
    };
    const Vertex topRight = corner(1, 0);
    const Vertex bottomLeft = corner(0, 1);
    vertices_.insert(vertices_.end(), {corner(0, 0), topRight, bottomLeft, bottomLeft, topRight, corner(1, 1)});
}

void Batch::addTriangles(const Material& material, std::span<const Point> corners, const Matrix& transform, Tint tint) {
    prepare(material, tint);
    const Matrix toDevice = transform.then(windowToDevice_);
    for (const Point corner : corners) {
        const Point place = toDevice.apply(corner);
        vertices_.push_back({static_cast<float>(place.x), static_cast<float>(place.y), 0, 0, tint});
    }
}

void Batch::flush() {
    if (vertices_.empty())
        return;
    programs_.use(shading(), material_.blurStep);
    if (material_.texture)
        material_.texture->bindAsSource();
    applyBlend(material_.blend);

    const Vertex& first = vertices_.front();
    // These are addresses inside `vertices_`, so they are set anew for each run: the vector may
    // have moved as it grew.
    glVertexAttribPointer(Programs::position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(Programs::textureCoordinates, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(Programs::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));

    ++drawCalls_;
    vertices_.clear();
    // Dropping the material also lets go of its texture, which `LayerPool` needs to see before it
    // can lend a layer again.
    material_ = {};
    tinted_ = false;
}

void Batch::prepare(const Material& material, Tint tint) {
    // The length is tested before the new vertices go in: 666 quads make 3996, so one more still
    // joins and the run ends at 4002.
    if (material != material_ || vertices_.size() >= longestRun) {
        flush();
        material_ = material;
    }
    // One tinted vertex switches the whole run to the tinted shader; the untinted ones are
    // multiplied by white there and look the same.
    tinted_ = tinted_ || tint != noTint;
}

Shading Batch::shading() const {
    if (!material_.texture)
        return Shading::Flat;
    if (material_.blurStep != Point{})
        return Shading::Blur;
    return tinted_ ? Shading::Tinted : Shading::Picture;
}

} // namespace platform
