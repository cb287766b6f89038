/*
 * Runs a cover through the transition of each new state. A state of type FADE_OUT uncovers at
 * once; every other type first fades in, and at full cover FADE_IN_COMPLETE goes out, on which the
 * context's screens switch. A FADE_IN_OUT state then fades out again, while others leave the cover
 * up until a later state.
 */
#include "escape/views/mediators/common/FadeViews.h"

#include "escape/views/mediators/MainViewMessages.h"

namespace escape {
namespace {

LARKMONT_ENUM(FadeUIMessage, FADE_IN_COMPLETE, FADE_OUT_COMPLETE);

} // namespace

void AbstractFadeView::initView() {
    AbstractAppView::initView();
    cover_ = addUI<IFadeUI>();
    cover_->addMessageListener(FadeUIMessage::FADE_IN_COMPLETE, {this, &AbstractFadeView::onCovered});
    updateUIContainer();
    addMessageListener(StateModelMessage::STATE_CHANGED, {this, &AbstractFadeView::onStateChanged});
}

void AbstractFadeView::onStateChanged() {
    if (stateModel->currentState().transitionType() == TransitionType::FADE_OUT)
        fadeOut();
    else
        fadeIn();
}

void AbstractFadeView::fadeIn() {
    bubbleMessage(FadeViewMessage::FADE_IN_STARTED);
    cover_->reset();
    // The cover takes the touches while it closes, so the screens beneath get none; fadeOut() lets
    // them through again from its start.
    cover_->setTouchable(true);
    cover_->fadeIn(stateModel->currentState().transitionTime(), FadeUIMessage::FADE_IN_COMPLETE);
}

void AbstractFadeView::onCovered() {
    bubbleMessage(FadeViewMessage::FADE_IN_COMPLETE);
    // What the screens did at full cover may have ended the context, or begun the next state's fade.
    if (isDisposed() || cover_->isFadingIn())
        return;
    if (stateModel->currentState().transitionType() == TransitionType::FADE_IN_OUT)
        fadeOut();
}

void AbstractFadeView::fadeOut() {
    bubbleMessage(FadeViewMessage::FADE_OUT_STARTED);
    cover_->reset();
    cover_->setTouchable(false);
    cover_->fadeOut(stateModel->currentState().transitionTime());
}

} // namespace escape
