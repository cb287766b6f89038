/*
 * Fades by changing the alpha of one black quad, sized to the client area, with a single tween.
 * fadeIn() and fadeOut() both go through fade(), which starts the tween, and finish(), which
 * settles the end state and reports it; reset() drops a running fade without a report.
 */
#include "escape/views/ui/fade/FadeUI.h"

namespace escape {

void FadeUI::init() {
    UIClip::init();
    setVAlign(VAlign::TOP).setHAlign(HAlign::LEFT);
    setPaddingLeft(0).setPaddingRight(0).setPaddingTop(0).setPaddingBottom(0);
    setAssets(make<Quad>(*clientWidth, *clientHeight, 0x000000));
    reset();
}

void FadeUI::dispose() {
    tween_->leaveClock();
    UIClip::dispose();
}

void FadeUI::fadeIn(double seconds, Enum completeMessageType) {
    fade(true, seconds, completeMessageType);
}

void FadeUI::fadeOut(double seconds, Enum completeMessageType) {
    fade(false, seconds, completeMessageType);
}

void FadeUI::reset() {
    tween_->leaveClock();
    assets()->setAlpha(0);
    setVisible(false);
}

void FadeUI::fade(bool covering, double seconds, Enum completeMessageType) {
    covering_ = covering;
    tween_->reset(assets(), seconds, covering ? Easing::EaseIn : Easing::EaseOut).fadeTo(covering ? 1 : 0);
    // A zero, negative or NaN duration fails this test, so the fade settles without the clock.
    if (!(seconds > 0))
        return finish(completeMessageType);
    assets()->setAlpha(covering ? 0 : 1);
    setVisible(true);
    tween_->onComplete({this, [this, completeMessageType] { finish(completeMessageType); }}).start();
}

// The final state is set before the message goes out, so a listener may start another fade from
// inside it without having it overwritten.
void FadeUI::finish(Enum completeMessageType) {
    assets()->setAlpha(covering_ ? 1 : 0);
    setVisible(covering_);
    if (completeMessageType)
        dispatchMessage(completeMessageType);
}

} // namespace escape
