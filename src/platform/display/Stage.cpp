/*
 * Maps each stage to its rectangle of the window and passes questions about the screen on to the
 * runtime. The GPU stage also owns a replaceable root and an optional statistics panel. That panel
 * is a child of the native stage, so a new root leaves it in place.
 */
#include "platform/display/Stage.h"

#include "platform/Runtime.h"
#include "platform/display/StatsOverlay.h"
#include "platform/window/Screen.h"

namespace platform {

void Stage::setViewport(const Rectangle& viewport, double stageWidth, double stageHeight) {
    // The stage sizes must not be zero, as the scale divides by them: a viewport 1280 wide over a
    // stage 640 wide gives contentScaleFactor() 2.
    viewport_ = viewport;
    area_ = {0, 0, stageWidth, stageHeight};
    requestRedraw();
}

void Stage::dispatchResize(double width, double height) {
    ResizeEvent event(width, height);
    dispatchEvent(ResizeEvent::RESIZE, event);
}

int NativeStage::fullScreenWidth() const {
    return runtime().screen().fullSize().width;
}

int NativeStage::fullScreenHeight() const {
    return runtime().screen().fullSize().height;
}

double NativeStage::screenDpi() const {
    return runtime().screen().dpi();
}

void NativeStage::setWindowSize(int width, int height) {
    runtime().screen().requestSize({width, height});
}

void GpuStage::init() {
    Stage::init();
    setRoot(make<Sprite>());
}

void GpuStage::setRoot(Ref<DisplayObjectContainer> root) {
    // On the first call, from init(), root_ is still null.
    removeChild(root_, true);
    root_ = std::move(root);
    addChildAt(root_, 0);
}

void GpuStage::showStats(double scale) {
    if (!stats_) {
        stats_ = make<StatsOverlay>();
        runtime().nativeStage().addChild(stats_);
    }
    stats_->setScale(scale);
}

void GpuStage::hideStats() {
    // stats_ is already null while the panel is being removed, and a later showStats() builds a
    // new one.
    if (stats_)
        std::exchange(stats_, nullptr)->removeFromParent(true);
}

} // namespace platform
