/// The tops of the two display lists: the GPU stage that holds the game, and the native stage drawn above it.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/input/WindowEvent.h"

namespace platform {

class ResizeEvent : public Event {
public:
    static constexpr EventType<ResizeEvent> RESIZE{"resize"};

    ResizeEvent(double width, double height) : width(width), height(height) {}

    const double width;
    const double height;
};

/// Shows an area of stageWidth by stageHeight units in its viewport, a rectangle of the window.
class Stage : public DisplayObjectContainer {
public:
    double stageWidth() const { return area_.width; }
    double stageHeight() const { return area_.height; }
    const Rectangle& viewport() const { return viewport_; }
    void setViewport(const Rectangle& viewport, double stageWidth, double stageHeight);

    Matrix stageToWindow() const { return Matrix::mapping(area_, viewport_); }
    /// Window pixels to a stage unit.
    double contentScaleFactor() const { return viewport_.width / area_.width; }

    /// Sends RESIZE. The size of the stage is for a listener to change.
    void dispatchResize(double width, double height);

    void requestRedraw() { changed_ = true; }
    bool hasChanged() const { return changed_; }
    void markDrawn() { changed_ = false; }

protected:
    void invalidate() override { requestRedraw(); }
    Stage* asStage() override { return this; }

private:
    Rectangle area_;
    Rectangle viewport_;
    bool changed_ = true;
};

/// The window's own surface, in pixels. It also sends KeyboardEvent::KEY_UP.
class NativeStage final : public Stage {
public:
    /// Of the screen; on a phone that is the window.
    int fullScreenWidth() const;
    int fullScreenHeight() const;
    double screenDpi() const;

    /// Both stages send RESIZE once the window has its new size.
    void setWindowSize(int width, int height);
};

class GpuStage final : public Stage {
public:
    void init() override;

    /// Where the game's content goes; an empty sprite until another is set.
    DisplayObjectContainer& root() const { return *root_; }
    /// Disposes the earlier root.
    void setRoot(Ref<DisplayObjectContainer> root);

    /// While stopped the frame clock stands still and no touch begins; drawing goes on.
    bool isStarted() const { return started_; }
    void start() { started_ = true; }
    void stop() { started_ = false; }

    bool skipUnchangedFrames() const { return skipUnchangedFrames_ && everyFrameWanted_.use_count() == 1; }
    void setSkipUnchangedFrames(bool skip) { skipUnchangedFrames_ = skip; }
    /// No frame is skipped for as long as anybody holds what this returns.
    [[nodiscard]] std::shared_ptr<const void> drawEveryFrame() const { return everyFrameWanted_; }

    /// The statistics overlay, in the window's top left corner.
    void showStats(double scale = 1);
    void hideStats();
    bool showsStats() const { return stats_ != nullptr; }

    /// The height, in the root's units, of a band at the bottom of the screen that layouts leave free.
    int bottomOffset = 0;

private:
    Ref<DisplayObjectContainer> root_;
    Ref<DisplayObject> stats_;
    bool started_ = true;
    bool skipUnchangedFrames_ = true;
    const std::shared_ptr<const void> everyFrameWanted_ = std::make_shared<char>();
};

} // namespace platform
