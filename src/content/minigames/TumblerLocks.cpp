/*
 * Drives locks whose tumblers each advance one frame per tap, with the shown frames compared to a
 * configured code. A tap changes the frame, reports progress and then calls tumblerMoved(), where
 * a lock decides whether to test the code at once, wait for a button or refuse after a pause. A
 * lock with a missing part also shows or hides that part's layers and speaks about it.
 */
#include "content/minigames/TumblerLocks.h"

namespace content {

void TumblerLockUI::init() {
    AbstractMiniGameUI::init();
    allBtns = numberedReels(row.parent ? *container->reel(row.parent) : *container, row.prefix, row.first, row.count);
    for (size_t place = 0; const auto& tumbler : allBtns) {
        showFrame(*tumbler, storedProgress["currentValue"].at(place++).toInt());
        bindButton(tumbler->canvas(), Press::Still, {this, [this, tumbler] { btnClicked(*tumbler); }});
    }
    initCorrectValues();
    if (!missing)
        return;
    updateProgress();
    // A lock that cannot work yet says what it lacks as soon as it is on screen, not only when it is touched.
    if (!firstUnlockItemIsUsed())
        remarkOnArrival(missing->tooltip);
}

// The call is delayed even by 0 so that the line is not sent in the middle of init(). A new remark
// replaces a waiting one. Only the pointer is kept, so the text must outlive the delay, as a
// literal does.
void TumblerLockUI::remarkOnArrival(const char* line) {
    const auto say = [this, line] { dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, line); };
    runtime().frameClock().remove(openingRemark);
    openingRemark = runtime().frameClock().delayCall({this, say}, 0);
}

void TumblerLockUI::dispose() {
    // The waiting call uses this object, so it must go before the screen does.
    runtime().frameClock().remove(openingRemark);
    AbstractMiniGameUI::dispose();
}

void TumblerLockUI::updateProgress() {
    AbstractMiniGameUI::updateProgress();
    if (!missing)
        return;
    for (const char* layer : missing->layers)
        container->layer(layer)->setVisible(firstUnlockItemIsUsed());
}

void TumblerLockUI::btnClicked(ILumoReel& tumbler) {
    playSound(tapSound);
    // The frame moves first, since both the saved progress and the code test read the frames.
    tumbler.nextFrame();
    progressChanged();
    tumblerMoved();
}

void TumblerLockUI::checkForComplete() {
    if (!showsAnswer())
        return;
    playSound(openingSound);
    showOpen();
    complete();
}

void TumblerLockUI::unlockSuccess() {
    if (!missing)
        return;
    playSound(missing->fittingSound);
    if (missing->fittedTooltip)
        dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, missing->fittedTooltip);
}

void TumblerLockUI::unlockFail() {
    if (missing)
        dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, missing->tooltip);
}

void BoxtopLockUI::init() {
    TumblerLockUI::init();
    bindButton(container->layer("enter_btn"), Press::Shrinks, {this, &BoxtopLockUI::checkResult});
    openLock = hiddenLayer("open_lock");
}

void BoxtopLockUI::checkResult() {
    playSound("flashlight_on");
    // Tested here to give a wrong code its refusal, as checkForComplete() passes over one
    // silently.
    if (!showsAnswer())
        return refuseEntry("boxtop_wrong_message");
    checkForComplete();
}

void SafeDoorLockUI::init() {
    TumblerLockUI::init();
    remarkOnArrival("lanterns_message");
}

void StudioDoorLockUI::init() {
    TumblerLockUI::init();
    const auto read = [this] { dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, "encryption_message"); };
    bindButton(container->layer("hint_area"), Press::Still, {this, read});
}

void LiftDoorLockUI::dispose() {
    runtime().frameClock().remove(refusal);
    TumblerLockUI::dispose();
}

// Every turn cancels the waiting refusal and may start a new 1.5 second wait, so it comes only
// when the wheels rest. With 8 wheels the eighth turn is the first that can bring it, even if one
// wheel was turned eight times.
void LiftDoorLockUI::tumblerMoved() {
    runtime().frameClock().remove(refusal);
    ++moves;
    checkForComplete();
    if (showsAnswer() || moves < tumblerCount())
        return;
    refusal = runtime().frameClock().delayCall({this, &LiftDoorLockUI::refuse}, 1.5);
}

} // namespace content
