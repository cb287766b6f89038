/*
 * Keeps a sprite aligned with the screen although the root may be shifted and scaled. Arriving on
 * the stage places the container at once and starts listening for resizes, which run the virtual
 * onStageResize(). The subclass there measures the screen, fits its rectangle and applies the
 * result, in that order, as each step reads what the one before stored.
 */
#include "devkit/ui/containers/UIContainer.h"

namespace devkit {
namespace {

constexpr double unitsPerInch = 480;

// Halves go up, also below zero: -2.5 gives -2, where std::round would give -3.
double nearestWhole(double number) {
    return std::floor(number + 0.5);
}

} // namespace

void UIContainer::init() {
    addEventListener(Event::ADDED_TO_STAGE, {this, &UIContainer::added});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &UIContainer::removed});
}

void UIContainer::dispose() {
    removeEventListeners();
    removeChildren(true);
    Sprite::dispose();
}

void UIContainer::update() {
    if (stage())
        onStageResize();
}

void UIContainer::setNoScale(bool noScale) {
    noScale_ = noScale;
    update();
}

void UIContainer::added() {
    stage()->addEventListener(ResizeEvent::RESIZE, {this, &UIContainer::onStageResize});
    onStageResize();
}

void UIContainer::onStageResize() {
    if (noScale_)
        centreAtPhysicalSize();
    else
        setPosition(screenOrigin().x, screenOrigin().y);
}

// Solves root.x + p * scale = 0 for p: a root at 100 with scale 2 gives -50.
Point UIContainer::screenOrigin() {
    const DisplayObject& root = runtime().stage().root();
    return {-root.x() / root.scaleX(), -root.y() / root.scaleY()};
}

void UIContainer::removed() {
    runtime().stage().removeEventListener(ResizeEvent::RESIZE, {this, &UIContainer::onStageResize});
    // With this listener gone too, added() does not run if the container returns to the stage.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &UIContainer::added});
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &UIContainer::removed});
}

void UIContainer::centreAtPhysicalSize() {
    const GpuStage& screen = runtime().stage();
    const DisplayObject& root = screen.root();
    // At 240 dpi and a root scale of 2 this sets 0.25, so the content shows at 0.5. It must
    // precede the measuring below, since centring uses the scaled size.
    setScale(runtime().nativeStage().screenDpi() / unitsPerInch / root.scale());
    const Rectangle shown = globalBounds();
    setPosition(screenOrigin().x + (screen.stageWidth() - shown.width) / 2 / root.scaleX(),
                screenOrigin().y + (screen.stageHeight() - shown.height) / 2 / root.scaleY());
}

void ConstantSizeUIContainer::onStageResize() {
    if (noScale())
        return UIContainer::onStageResize();
    updateScreenSize();
    boundsSize = constantSize->value.fittedInto(screenSize, getScaleMode());
    updatePosition();
}

void ConstantSizeUIContainer::updateScreenSize() {
    screenSize = {0, 0, nearestWhole(stageWidth()), nearestWhole(stageHeight())};
}

void ConstantSizeUIContainer::updatePosition() {
    setWidth(nearestWhole(boundsSize.width));
    setHeight(nearestWhole(boundsSize.height));
    setPosition(nearestWhole(boundsSize.x + screenOrigin().x), nearestWhole(boundsSize.y + screenOrigin().y));
}

} // namespace devkit
