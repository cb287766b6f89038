/// Draws display lists with OpenGL ES 2. It needs a current context for all of its life.
#pragma once

#include "platform/display/Painter.h"
#include "platform/input/WindowEvent.h"
#include "platform/io/Bitmap.h"
#include "platform/render/Batch.h"
#include "platform/render/LayerPool.h"

#include <initializer_list>

namespace platform {

class Stage;

class Renderer final : private Painter {
public:
    /// Clears the window to black and draws the stages, the last on top.
    void drawFrame(WindowSize window, std::initializer_list<Stage*> stages);
    /// Of the last frame.
    int drawCalls() const { return batch_.drawCalls(); }
    /// What the last frame drew; ask before it is presented.
    Bitmap readPixels(WindowSize window) const;
    /// Draws the object's content alone, from its own units through `transform`, into an opaque picture of that size.
    /// The window keeps what it shows.
    Bitmap drawPicture(DisplayObject& object, const Matrix& transform, WindowSize size);
    /// Sends any new pixels of the texture to GL.
    const std::shared_ptr<GpuTexture>& uploaded(const Texture& texture);

private:
    void drawChild(DisplayObject& child, const PaintState& parentState) override;
    void drawTexture(const Texture& texture, const Rectangle& area, const PaintState& state) override;
    void fillRectangle(const Rectangle& area, Color color, const PaintState& state) override;
    void fillTriangles(std::span<const Point> corners, Color color, const PaintState& state) override;

    void drawMasked(DisplayObject& object, const PaintState& state);
    void drawThroughShape(DisplayObject& object, const PaintState& state, const Matrix& maskTransform,
                          const Rectangle& area);
    void drawFiltered(DisplayObject& object, const PaintState& state);
    void drawGlow(DisplayObject& object, const PaintState& state);

    void startLayer(const LayerPool::Loan& loan);
    void drawLayer(const LayerPool::Loan& loan, Blend blend, Tint tint = noTint, Point blurStep = {});

    std::shared_ptr<const void> life_ = std::make_shared<char>();
    Batch batch_;
    LayerPool layers_{life_};
};

} // namespace platform
