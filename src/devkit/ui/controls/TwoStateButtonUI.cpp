/*
 * Switches the reel to frame 1 on a press and back to frame 0 when it ends, each time before the
 * base handler, whose messages may dispose the button.
 */
#include "devkit/ui/controls/TwoStateButtonUI.h"

namespace devkit {

IUIClip& TwoStateButtonUI::setAssets(Ref<DisplayObject>) {
    throw Error("Use 'setMovieAssets' instead of 'setAssets'!");
}

ITwoStateButtonUI& TwoStateButtonUI::setMovieAssets(Ref<ILumoReel> reel) {
    reel_ = std::move(reel);
    // The base version is named outright because the override here throws.
    ButtonUI::setAssets(reel_->canvas());
    return *this;
}

void TwoStateButtonUI::touchBegan() {
    reel_->zelvarStopFrameNumber(1);
    ButtonUI::touchBegan();
}

void TwoStateButtonUI::touchEnded(bool clicked) {
    reel_->zelvarStopFrameNumber(0);
    ButtonUI::touchEnded(clicked);
}

} // namespace devkit
