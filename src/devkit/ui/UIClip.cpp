/*
 * Ties a clip's alignment and lifetime to the stage its assets are on. setAssets() waits for the
 * assets to be added, or activates the clip at once; from then on each resize aligns both axes
 * again. Removal from the stage leads to dispose(), which first takes back the listeners.
 */
#include "devkit/ui/UIClip.h"

#include "devkit/ui/StageUtils.h"

namespace devkit {
namespace {

// An unset padding counts as 0 here, since NaN would spoil the whole position.
double shiftBy(double leadingPadding, double trailingPadding) {
    const auto orZero = [](double padding) { return std::isnan(padding) ? 0 : padding; };
    return orZero(leadingPadding) - orZero(trailingPadding);
}

} // namespace

bool IUIClip::recursivelyVisible() const {
    return assets() && assets()->parent() && assets()->isVisibleInTree();
}

IUIClip& IUIClip::moveToTop() {
    // Assets must be set, but without a parent nothing happens.
    if (const auto parent = assets()->parent())
        parent->setChildIndex(assets(), parent->numChildren() - 1);
    return *this;
}

UIClip::~UIClip() = default;

IUIClip& UIClip::setVAlign(VAlign align) {
    vAlign_ = align;
    updateVAlign();
    return *this;
}

IUIClip& UIClip::setHAlign(HAlign align) {
    hAlign_ = align;
    updateHAlign();
    return *this;
}

void UIClip::updateHAlign() {
    if (!assets_ || hAlign_ == HAlign::NONE)
        return;
    const double space = ScenixStageUtils::stageWidth();
    const double share = hAlign_ == HAlign::LEFT ? 0 : hAlign_ == HAlign::RIGHT ? 1 : 0.5;
    // In a space of 800, assets 200 wide with a right padding of 10 land at 600 - 10 = 590 when
    // aligned RIGHT. The pivot is added because x places the pivot, not the left edge.
    setX((space - width()) * share + shiftBy(paddingLeft_, paddingRight_) + assets_->pivotX());
    // The sum is NaN if either padding is unset, so stretching needs both: 20 and 30 in 800 give a
    // width of 750.
    if (const double paddings = paddingLeft_ + paddingRight_; !std::isnan(paddings))
        setWidth(space - paddings);
}

void UIClip::updateVAlign() {
    if (!assets_ || vAlign_ == VAlign::NONE)
        return;
    const double space = ScenixStageUtils::stageHeight();
    const double share = vAlign_ == VAlign::TOP ? 0 : vAlign_ == VAlign::BOTTOM ? 1 : 0.5;
    setY((space - height()) * share + shiftBy(paddingTop_, paddingBottom_) + assets_->pivotY());
    if (const double paddings = paddingTop_ + paddingBottom_; !std::isnan(paddings))
        setHeight(space - paddings);
}

IUIClip& UIClip::setAssets(Ref<DisplayObject> assets) {
    // Assets already on a stage will send no ADDED_TO_STAGE, so they are activated directly below.
    // The argument must not be null.
    const bool onStage = assets->stage() != nullptr;
    stopFollowingStage();
    assets_ = std::move(assets);
    if (onStage)
        assetsAddedToStage();
    else
        assets_->addEventListener(Event::ADDED_TO_STAGE, {this, &UIClip::assetsAddedToStage});
    return setTouchable(touchable_);
}

IUIClip& UIClip::setTouchable(bool touchable) {
    touchable_ = touchable;
    if (assets_)
        assets_->setTouchable(touchable);
    return *this;
}

void UIClip::dispose() {
    // Removing listeners and assets may release the last outside reference to the clip while this
    // method still runs.
    const auto keepAlive = refTo(this);
    // Read first, because stopFollowingStage() empties the stage. It also takes the removal
    // listener away, so removing the assets below does not call dispose() again. A clip that was
    // not active leaves its assets alone.
    const bool wasActive = stage() != nullptr;
    stopFollowingStage();
    if (wasActive && assets_->stage())
        assets_->removeFromParent(true);
    MessageDispatcher::dispose();
}

void UIClip::assetsAddedToStage() {
    assets_->removeEventListener(Event::ADDED_TO_STAGE, {this, &UIClip::assetsAddedToStage});
    assets_->addEventListener(Event::REMOVED_FROM_STAGE, {this, &UIClip::dispose});
    stage_ = assets_->stage();
    stage()->addEventListener(ResizeEvent::RESIZE, {this, &UIClip::onStageResize});
    onStageResize();
}

void UIClip::onStageResize() {
    updateHAlign();
    updateVAlign();
}

IUIClip& UIClip::pad(double& padding, double value) {
    padding = value;
    // The qualified name bypasses overrides, so a new padding realigns the clip without running a
    // subclass's resize work.
    UIClip::onStageResize();
    return *this;
}

void UIClip::stopFollowingStage() {
    if (assets_) {
        assets_->removeEventListener(Event::ADDED_TO_STAGE, {this, &UIClip::assetsAddedToStage});
        assets_->removeEventListener(Event::REMOVED_FROM_STAGE, {this, &UIClip::dispose});
    }
    // The stage is held weakly; if it is already gone, lock() gives null and there is nothing to
    // unsubscribe from.
    if (const auto followed = std::exchange(stage_, {}).lock())
        followed->removeEventListener(ResizeEvent::RESIZE, {this, &UIClip::onStageResize});
}

Ref<UIClip> clipOf(Ref<DisplayObject> assets) {
    auto clip = make<UIClip>();
    clip->setAssets(std::move(assets));
    return clip;
}

} // namespace devkit
