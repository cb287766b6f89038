/*
 * Turns touches and one bound key into messages. onTouch() stores the touch, then leads each phase
 * to a virtual handler, and isTouched_ makes a press end once, whether by release or by sliding
 * off. Desktop keys can be hooked only when there is a stage, so listenToKey() runs again once the
 * assets arrive there, while device keys are hooked on binding. A message may dispose the button,
 * so the scaling that follows one checks for that.
 */
#include "devkit/ui/controls/ButtonUI.h"

#include "devkit/utils/PlatformUtils.h"

namespace devkit {
namespace {

constexpr double springBackTime = 0.1;

} // namespace

IButtonUI& IButtonUI::bindBackKey(int priority, bool stop) {
    const bool mobile = PlatformUtils::isMobile();
    return bindKeyToClick(mobile ? keys::BACK : keys::ESCAPE, mobile, priority, stop);
}

ButtonUI::ButtonUI(bool changeSizeOnTouch, bool animateOnTouch, double downScale)
    : changeSizeOnTouch_(changeSizeOnTouch), animateOnTouch_(animateOnTouch), downScale_(downScale) {}

ButtonUI::~ButtonUI() = default;

IUIClip& ButtonUI::setAssets(Ref<DisplayObject> newAssets) {
    if (assets())
        assets()->removeEventListener(TouchEvent::TOUCH, {this, &ButtonUI::onTouch});
    UIClip::setAssets(std::move(newAssets));
    // Taken before updatePivot(), which moves the assets and works from these values.
    assetsInitialX = x();
    assetsInitialY = y();
    initialScale = assets()->scale();
    if (changeSizeOnTouch_)
        updatePivot();
    return *this;
}

void ButtonUI::setX(double x) {
    assets()->setX(assetsInitialX = x);
}

void ButtonUI::setY(double y) {
    assets()->setY(assetsInitialY = y);
}

void ButtonUI::setEnabled(bool enabled) {
    setTouchable(enabled_ = enabled);
}

// Takes effect from the next press, as touchBegan() reads the delay.
void ButtonUI::setDispatchStationary(bool dispatch, double seconds) {
    stationaryDelay_ = dispatch ? std::optional(seconds) : std::nullopt;
}

IButtonUI& ButtonUI::bindKeyToClick(KeyCode code, bool deviceKeys, int priority, bool stop) {
    // The old listener must go while key_ still tells whether there is one.
    unbindKeyFromClick();
    key_ = {code, deviceKeys, priority, stop};
    listenToKey();
    return *this;
}

void ButtonUI::unbindKeyFromClick() {
    if (key_.code == 0)
        return;
    runtime().application().removeEventListener(KeyboardEvent::KEY_DOWN, {this, &ButtonUI::onKey});
    runtime().nativeStage().removeEventListener(KeyboardEvent::KEY_UP, {this, &ButtonUI::onKey});
}

void ButtonUI::changeBindedKeyPriority(int priority) {
    // A listener gets its priority when it is added, so the key is bound anew.
    bindKeyToClick(key_.code, key_.deviceKeys, priority, key_.stop);
}

void ButtonUI::dispose() {
    stationaryWait_->leaveClock();
    unbindKeyFromClick();
    tween_->leaveClock();
    touch_.reset();
    UIClip::dispose();
}

void ButtonUI::assetsAddedToStage() {
    UIClip::assetsAddedToStage();
    touchListener()->addEventListener(TouchEvent::TOUCH, {this, &ButtonUI::onTouch});
    if (!key_.deviceKeys)
        listenToKey();
}

void ButtonUI::updatePivot() {
    // Assets shown 200 by 100 at scale 2 get the pivot (50, 25) in their own space. pivotAbout()
    // then moves them by (100, 50), which cancels the shift that the pivot causes.
    pivotAbout(Point{width(), height()} * (0.5 / initialScale));
}

void ButtonUI::pivotAbout(Point pivot) {
    assets()->setPivot(pivot.x, pivot.y);
    assets()->setPosition(assetsInitialX + pivot.x * initialScale, assetsInitialY + pivot.y * initialScale);
}

void ButtonUI::onTouch(TouchEvent& event) {
    touch_ = event.touch;
    switch (event.touch.phase) {
    case TouchPhase::Began: return touchBegan();
    case TouchPhase::Moved: return touchMove(event.touch);
    case TouchPhase::Ended: return touchEnded(inTouchZone());
    }
}

bool ButtonUI::inTouchZone() const {
    // The bounds include the pressed scale: at 1.3, a button 100 wide accepts the touch across
    // 130.
    return touch_ && assets()->stage() && assets()->globalBounds().contains(touch_->global);
}

void ButtonUI::touchBegan() {
    // Started before TOUCH_DOWN is sent: if a listener disposes the button, dispose() still takes
    // the wait off the clock.
    if (stationaryDelay_) {
        stationaryWait_->reset({this, &ButtonUI::reportStationary}, *stationaryDelay_);
        runtime().frameClock().add(stationaryWait_);
    }
    isTouched_ = true;
    dispatchMessage(UIMessage::TOUCH_DOWN);
    if (changeSizeOnTouch_ && !isDisposed()) {
        // A spring back from the last press would otherwise go on changing the scale.
        tween_->leaveClock();
        assets()->setScale(downScale_ * initialScale);
    }
}

void ButtonUI::touchMove(const Touch&) {
    if (!isTouched_)
        return;
    if (!inTouchZone())
        touchEnded(false);
    // A move ends the wait, unless the clock has not yet advanced it since the press.
    if (stationaryWait_->currentTime() > 0)
        stationaryWait_->leaveClock();
}

void ButtonUI::touchEnded(bool clicked) {
    stationaryWait_->leaveClock();
    // After the finger has slid off, the later release finds no press and sends nothing.
    if (!std::exchange(isTouched_, false))
        return;
    dispatchMessage(UIMessage::TOUCH_UP);
    if (clicked && !isDisposed())
        dispatchMessage(UIMessage::CLICK);
    if (changeSizeOnTouch_ && !isDisposed())
        springBack();
}

void ButtonUI::listenToKey() {
    if (key_.code == 0)
        return;
    const EventListener<KeyboardEvent> listener{this, &ButtonUI::onKey};
    if (key_.deviceKeys)
        runtime().application().addEventListener(KeyboardEvent::KEY_DOWN, listener, key_.priority);
    else if (stage())
        runtime().nativeStage().addEventListener(KeyboardEvent::KEY_UP, listener, key_.priority);
}

void ButtonUI::onKey(KeyboardEvent& event) {
    // A hidden button lets the event pass untouched, even with stop set.
    if (event.keyCode != key_.code || !recursivelyVisible())
        return;
    if (key_.deviceKeys)
        event.preventDefault();
    if (key_.stop)
        event.stopImmediatePropagation();
    dispatchMessage(UIMessage::CLICK);
}

void ButtonUI::reportStationary() {
    dispatchMessage(UIMessage::TOUCH_STATIONARY);
}

void ButtonUI::springBack() {
    if (animateOnTouch_)
        tween_->reset(assets(), springBackTime, Easing::EaseOut).scaleTo(initialScale).start();
    else
        assets()->setScale(initialScale);
}

} // namespace devkit
