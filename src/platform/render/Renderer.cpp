/*
 * Walks display objects and turns them into batched quads and triangles, for the window or for a
 * picture in memory. `drawChild` combines an object's transform, alpha and blend with its
 * parent's, then sends it through its mask, its glow and at last its own `paint`, which calls back
 * into the drawing methods here. Shaped masks and glows redirect the batch to borrowed layers and
 * put the outer canvas back before they draw the result. A frame ends with a flush and then
 * `endFrame`, which lets the pool drop idle layers.
 */
#include "platform/render/Renderer.h"

#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace platform {
namespace {

constexpr Rectangle wholeTexture{0, 0, 1, 1};

// Scales the channels by `alpha`, which must lie between 0 and 1 for the results to fit a byte.
// The colour 0xFF8000 at 0.5 gives 128, 64, 0 and an alpha of 128.
Tint premultiplied(Color color, double alpha) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): nothing here is negative, and lround would be a call for each quad.
    const auto channel = [&](Color value) { return static_cast<std::uint8_t>((value & 0xFF) * alpha + 0.5); };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

/// Blending is most of what a large picture costs, and an opaque one does not need it.
Blend blendFor(const PaintState& state, bool opaque) {
    return state.blendMode == BlendMode::None || (opaque && state.alpha >= 1) ? Blend::Replace : Blend::Over;
}

} // namespace

void Renderer::drawFrame(WindowSize window, std::initializer_list<Stage*> stages) {
    const Rectangle area = window.area();
    batch_.beginFrame();
    // Clearing obeys the scissor, so the whole window is set as the clip first and each stage
    // narrows it afterwards.
    batch_.setCanvas({nullptr, area, area});
    batch_.clear(premultiplied(0x000000, 1));
    for (Stage* stage : stages) {
        batch_.setCanvas({nullptr, area, area.intersected(stage->viewport())});
        drawChild(*stage, {stage->stageToWindow()});
    }
    batch_.flush();
    layers_.endFrame();
}

Bitmap Renderer::readPixels(WindowSize window) const {
    Bitmap picture(window.width, window.height);
    glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL returns the bottom row first, so rows are swapped in pairs from the outside in; a middle
    // row stays where it is.
    for (int top = 0, bottom = window.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.at(0, top), picture.at(0, top) + picture.stride(), picture.at(0, bottom));
    // Blending can leave any alpha in the window, and the picture is to be opaque.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::bytesPerPixel)
        picture.pixels[alpha] = 255;
    return picture;
}

Bitmap Renderer::drawPicture(DisplayObject& object, const Matrix& transform, WindowSize size) {
    GpuTexture target(life_, size.width, size.height);
    const Rectangle area = size.area();
    batch_.beginFrame();
    batch_.setCanvas({&target, area, area});
    batch_.clear(premultiplied(0x000000, 1));
    // Painted directly and not through `drawChild`, so the object's own transform, alpha, mask and
    // filter play no part.
    object.paint(*this, {transform});
    // The last run is still waiting in the batch and would be absent from the pixels read below.
    batch_.flush();
    layers_.endFrame();

    // A layer's rows are stored top first, so unlike the window's they need no turning over.
    Bitmap picture(size.width, size.height);
    target.bindAsTarget();
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::bytesPerPixel)
        picture.pixels[alpha] = 255;
    return picture;
}

void Renderer::drawChild(DisplayObject& child, const PaintState& parentState) {
    // The negated test also turns away an alpha that is not a number. A mask is not drawn as a
    // child; it takes effect through the object that it shapes.
    if (!child.visible() || !(child.alpha() > 0) || child.isMask())
        return;
    // The child's transform applies first and the parent's after it. Alphas multiply, so 0.5
    // inside 0.5 is drawn at 0.25.
    const PaintState state{child.transform().then(parentState.transform), parentState.alpha * child.alpha(),
                           child.blendMode() == BlendMode::Inherit ? parentState.blendMode : child.blendMode()};
    if (child.mask())
        drawMasked(child, state);
    else
        drawFiltered(child, state);
}

void Renderer::drawTexture(const Texture& texture, const Rectangle& area, const PaintState& state) {
    if (texture.pixels()) {
        // At full alpha the tint equals `noTint`, which lets the batch keep to its plain picture
        // shader.
        batch_.addQuad({uploaded(texture), blendFor(state, texture.pixels()->opaque)}, area, state.transform,
                       texture.coordinates(), premultiplied(0xFFFFFF, state.alpha));
    }
}

void Renderer::fillRectangle(const Rectangle& area, Color color, const PaintState& state) {
    batch_.addQuad({nullptr, blendFor(state, true)}, area, state.transform, {}, premultiplied(color, state.alpha));
}

void Renderer::fillTriangles(std::span<const Point> corners, Color color, const PaintState& state) {
    batch_.addTriangles({nullptr, blendFor(state, true)}, corners, state.transform, premultiplied(color, state.alpha));
}

void Renderer::drawMasked(DisplayObject& object, const PaintState& state) {
    const Canvas outer = batch_.canvas();
    const DisplayObject& mask = *object.mask();
    const Matrix maskTransform = object.maskTransform().then(state.transform);
    const Rectangle area = outer.clip.intersected(mask.boundsUnder(maskTransform));
    if (area.isEmpty())
        return;
    // An upright rectangle can be cut by the scissor alone, which needs no layer.
    if (mask.fillsItsBounds() && maskTransform.isUpright()) {
        batch_.setCanvas({outer.layer, outer.area, area});
        drawFiltered(object, state);
        batch_.setCanvas(outer);
    } else {
        // `area` is already within the outer clip, so the layers are no larger than what can show,
        // apart from rounding.
        drawThroughShape(object, state, maskTransform, area);
    }
}

// Layers stand in for a stencil buffer: they give soft edges, and frames without a shaped mask pay nothing.
void Renderer::drawThroughShape(DisplayObject& object, const PaintState& state, const Matrix& maskTransform,
                                const Rectangle& area) {
    const Canvas outer = batch_.canvas();
    const auto shape = layers_.borrow(area, 1);
    startLayer(shape);
    object.mask()->paint(*this, {maskTransform});

    // `shape` is still on loan here, so neither this layer nor one borrowed while the object is
    // drawn can be the same texture.
    const auto content = layers_.borrow(area, 1);
    startLayer(content);
    drawFiltered(object, state);
    // Multiplies the content by the mask's alpha: where that is one half, an opaque texel of 200
    // becomes 100 with an alpha of 128. Both loans have the same area and resolution, so the shape
    // covers the content exactly.
    drawLayer(shape, Blend::Trim);

    batch_.setCanvas(outer);
    drawLayer(content, Blend::Over);
}

void Renderer::drawFiltered(DisplayObject& object, const PaintState& state) {
    // The glow goes first so that the object lies on top of it.
    if (object.filter())
        drawGlow(object, state);
    object.paint(*this, state);
}

void Renderer::drawGlow(DisplayObject& object, const PaintState& state) {
    const GlowFilter& glow = *object.filter();
    const Canvas outer = batch_.canvas();
    // The distance between samples in window pixels. A blur of 8 at scale 2 gives 16 / 1.6 = 10,
    // and a reach of 50: four samples and one step to spare.
    const double step = glow.blur * state.transform.largestScale() / Programs::blurDeviation;
    const double reach = step * (Programs::blurReach + 1);
    // The clip is widened as well, because an object just outside it can still glow into it.
    const Rectangle area = object.boundsUnder(state.transform).inflated(reach).intersected(outer.clip.inflated(reach));
    // Also keeps a step of zero from the division below.
    if (!(step > 0) || area.isEmpty())
        return;

    // A wide blur is made at a low resolution, where its samples are neighbouring texels.
    const double resolution = std::min(std::clamp(glow.quality, 0.1, 1.0), 1 / step);
    const auto first = layers_.borrow(area, resolution);
    const auto second = layers_.borrow(area, resolution);
    startLayer(first);
    // State alpha is left out here, since it is applied once when the finished glow is tinted. The
    // colours painted do not matter, as the blur reads alpha alone.
    object.paint(*this, {state.transform});
    batch_.setCanvas(second.canvas);
    // Blurs across into the second layer, then down back into the first, because a texture cannot
    // be read while it is drawn into. Steps are fractions of the layer: 10 pixels in a width of
    // 320 is 0.03125. Replace overwrites the whole target, so the second layer needs no clearing.
    drawLayer(first, Blend::Replace, noTint, {step / first.canvas.area.width, 0});
    batch_.setCanvas(first.canvas);
    drawLayer(second, Blend::Replace, noTint, {0, step / first.canvas.area.height});

    batch_.setCanvas(outer);
    // The layer holds blurred alpha in every channel, so multiplying by the premultiplied glow
    // colour gives the coloured glow.
    drawLayer(first, Blend::Over, premultiplied(glow.color, std::clamp(glow.alpha, 0.0, 1.0) * state.alpha));
}

void Renderer::startLayer(const LayerPool::Loan& loan) {
    batch_.setCanvas(loan.canvas);
    // A borrowed layer may still hold an earlier drawing, so it is wiped to full transparency. The
    // loan's clip spans the whole layer, and so does the clear.
    batch_.clear({});
}

void Renderer::drawLayer(const LayerPool::Loan& loan, Blend blend, Tint tint, Point blurStep) {
    batch_.addQuad({loan.layer, blend, blurStep}, loan.canvas.area, {}, wholeTexture, tint);
    // Until it is flushed, the batch shares ownership of the layer, and the pool could not lend it
    // again after the loan ends.
    batch_.flush();
}

const std::shared_ptr<GpuTexture>& Renderer::uploaded(const Texture& texture) {
    // The texture must have pixels, which `drawTexture` checks before it calls.
    TexturePixels& pixels = *texture.pixels();
    if (!pixels.uploaded)
        pixels.uploaded = std::make_shared<GpuTexture>(life_, pixels.width, pixels.height);
    // Taking the bitmap out means that it is uploaded once and its memory is then freed. A bitmap
    // left pending later goes into the same GL texture and so must have the same size.
    if (auto bitmap = std::exchange(pixels.pending, std::nullopt))
        pixels.uploaded->upload(std::move(*bitmap));
    return pixels.uploaded;
}

} // namespace platform
