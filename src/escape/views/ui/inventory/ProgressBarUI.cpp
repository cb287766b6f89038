/*
 * Shows progress with two fills and a label that move in two phases of one second. setProgress()
 * starts runAhead(), where the leading fill and the label move to the new value; then catchUp()
 * fades the label and brings the lasting fill level, and rest() hides the leading fill.
 * setMovieAssets() must come first, since it supplies the fills and the length that the rest
 * measures by.
 */
#include "escape/views/ui/inventory/ProgressBarUI.h"

namespace escape {
namespace {

constexpr double phaseTime = 1;
constexpr double marginBelowLabel = 20;

} // namespace

void ProgressBarUI::dispose() {
    fillTween->leaveClock();
    labelTween->leaveClock();
    UIClip::dispose();
}

IProgressBarUI& ProgressBarUI::setMovieAssets(Ref<ILumoReel> barMovie) {
    movie = std::move(barMovie);
    setAssets(movie->canvas());
    length = movie->layer("progressBg")->height();
    lastingFill = movie->layer("progress");
    leadingFill = movie->layer("new");
    label->setReelAssets(movie->reel("lbl"));

    lastingFill->setVisible(false);
    // Y runs downwards, so a fill whose top is at the full length is empty.
    lastingFill->setY(length);
    leadingFill->setY(length);
    rest();
    return *this;
}

IProgressBarUI& ProgressBarUI::setProgress(double value) {
    // NaN differs even from itself, so without this the comparison below would restart the run on
    // every call.
    if (std::isnan(value))
        value = 0;
    if (std::exchange(progress, value) != value) {
        label->setLabel(formatText("{}%", std::lround(progress * 100)));
        runAhead();
    }
    return *this;
}

// With a length of 400 and a progress of 0.25 the top is 400 * 0.75 = 300, which leaves a fill 100
// high. The lasting fill first jumps to where the leading one stands, even in mid-run, so a new
// value carries on from the visible level.
void ProgressBarUI::runAhead() {
    const double top = length * (1 - progress);
    lastingFill->setY(leadingFill->y());
    lastingFill->setHeight(length - leadingFill->y());
    leadingFill->setVisible(true);
    moveLabelTo(top - label->height() / 2);
    slide(leadingFill, top, {this, &ProgressBarUI::catchUp});
}

void ProgressBarUI::onStageResize() {
    UIClip::onStageResize();
    keepLabelUpright();
}

/// The bar is stretched over the column's height; its reading is not, so that it reads alike in every window.
void ProgressBarUI::keepLabelUpright() {
    // A bar scaled by 1 across and 2 down gives the label 0.5, and 0.5 * 2 brings it back to 1.
    // The test covers a resize before the assets are set and a division by zero.
    if (assets() && assets()->scaleY() > 0)
        label->assets()->setScaleY(assets()->scaleX() / assets()->scaleY());
}

// Keeps the label inside the bar. With a length of 400 and a label 40 high the lowest place is
// 340, so at progress 0 the wanted 380 becomes 340, and at progress 1 the wanted -20 becomes 0.
void ProgressBarUI::moveLabelTo(double top) {
    keepLabelUpright();
    label->assets()->setAlpha(1);
    label->setVisible(true);
    // Resetting stops a fade-out left from the last run, which would otherwise dim the label
    // again.
    labelTween->reset(label->assets(), phaseTime, Easing::EaseOut);
    const double lowest = length - label->height() - marginBelowLabel;
    if (top < 0)
        label->setY(0);
    else if (top > lowest)
        label->setY(lowest);
    else
        labelTween->animate(Tween::Property::Y, top).start();
}

void ProgressBarUI::catchUp() {
    if (progress > 0)
        lastingFill->setVisible(true);
    labelTween->reset(label->assets(), phaseTime, Easing::EaseOut).fadeTo(0).start();
    slide(lastingFill, leadingFill->y(), {this, &ProgressBarUI::rest});
}

void ProgressBarUI::rest() {
    leadingFill->setVisible(false);
    label->setVisible(false);
}

// Top and height move with the same easing, so their sum stays at the bar's length throughout.
void ProgressBarUI::slide(const Ref<DisplayObject>& fill, double top, Callback<> then) {
    fillTween->reset(fill, phaseTime, Easing::EaseOut)
        .animate(Tween::Property::Y, top)
        .animate(Tween::Property::Height, length - top)
        .onComplete(std::move(then))
        .start();
}

} // namespace escape
