/*
 * Scrolls the tiles by moving itemContainer along the pane's axis. Its offset is 0 at the start of
 * the list and negative further on. Touches heard on the stage move it directly, while the scroll
 * calls and the snap back share one tween, so a new glide replaces the one under way.
 */
#include "devkit/ui/containers/ScrollableTilePaneUI.h"

namespace devkit {
namespace {

constexpr double glideTime = 0.3;
/// The share of the finger's movement that the tiles follow beyond their ends.
constexpr double resistedShare = 0.2;
/// A single move longer than this makes a touch a drag.
constexpr double dragThreshold = 4;
constexpr double farEnd = -std::numeric_limits<double>::infinity();

} // namespace

ITilePaneUI& ScrollableTilePaneUI::removeAll(bool dispose) {
    TilePaneUI::removeAll(dispose);
    fixPosition(true);
    return *this;
}

ITilePaneUI& ScrollableTilePaneUI::removeItem(Ref<DisplayObject> tile, bool dispose) {
    TilePaneUI::removeItem(std::move(tile), dispose);
    // The base has closed the gap by now, so the bounds come from the new content length.
    fixPosition();
    return *this;
}

void ScrollableTilePaneUI::scrollToMin() {
    if (!contentFits())
        glideTo(withinBounds(farEnd));
}

void ScrollableTilePaneUI::scrollToMax() {
    if (!contentFits())
        glideTo(0);
}

void ScrollableTilePaneUI::scrollToItem(int index, bool fast) {
    if (index < 0 || index >= std::ssize(allItems) || contentFits())
        return;
    glideTo(offsetShowing(*allItems[static_cast<size_t>(index)]));
    // The tween just started is run to its end at once, so the tiles jump.
    if (fast)
        fixPosition(true);
}

void ScrollableTilePaneUI::fixPosition(bool fast) {
    if (!fast)
        glideTo(withinBounds(offset()));
    else if (!tween_->isComplete())
        tween_->advanceTime(tween_->totalTime());
    else
        setOffset(withinBounds(offset()));
}

void ScrollableTilePaneUI::dispose() {
    tween_->leaveClock();
    TilePaneUI::dispose();
}

void ScrollableTilePaneUI::assetsAddedToStage() {
    TilePaneUI::assetsAddedToStage();
    stage()->addEventListener(TouchEvent::TOUCH, {this, &ScrollableTilePaneUI::onStageTouch});
}

void ScrollableTilePaneUI::onStageTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    // Only a touch that begins over the pane counts, but it may then wander outside and still
    // drag.
    if (touch.phase == TouchPhase::Began)
        isTouching_ |= touchable() && touchableRect().contains(touch.getLocation(runtime().stage().root()));
    else if (isTouching_ && touch.phase == TouchPhase::Ended)
        letGo();
    else if (isTouching_ && touchable())
        drag(touch);
}

void ScrollableTilePaneUI::drag(const Touch& touch) {
    const double movement = along(touch.getMovement(*assets()));
    // The movement is in the assets' space, but the tiles do not share the placeholder's scale. At
    // scale 2 a movement of 5 shifts them by 10, or by 2 when resisted.
    const double scale = along({assets()->scaleX(), assets()->scaleY()});
    setOffset(offset() + movement * scale * (resists(movement) ? resistedShare : 1));
    isScrolling_ |= std::abs(movement) > dragThreshold;
}

void ScrollableTilePaneUI::letGo() {
    isTouching_ = false;
    // A glide under way, such as one begun by scrollToItem(), is left to finish.
    if (tween_->isComplete())
        fixPosition();
    isScrolling_ = false;
}

void ScrollableTilePaneUI::setOffset(double offset) {
    if (isVertical())
        itemContainer->setY(offset);
    else
        itemContainer->setX(offset);
}

void ScrollableTilePaneUI::glideTo(double offset) {
    const auto axis = isVertical() ? Tween::Property::Y : Tween::Property::X;
    tween_->reset(itemContainer, glideTime, Easing::EaseOut).animate(axis, offset).start();
}

bool ScrollableTilePaneUI::contentFits() const {
    return !visibleRect || contentLength() <= lengthOf(*visibleRect);
}

// With a view of 300 from 0 and content of 1000 the range is -700 to 0, so -900 gives -700.
// contentFits() must come first, as it also covers a visibleRect not yet measured.
double ScrollableTilePaneUI::withinBounds(double offset) const {
    if (contentFits() || offset > 0)
        return 0;
    return std::max(offset, startOf(*visibleRect) + lengthOf(*visibleRect) - contentLength());
}

// When the tiles overflow, only movement further outwards is resisted; dragging back is free.
bool ScrollableTilePaneUI::resists(double movement) const {
    if (contentFits())
        return true;
    const double start = isVertical() ? std::max(visibleRect->y, 0.0) : 0;
    return movement > 0 ? offset() > start : offset() < lengthOf(*visibleRect) - contentLength();
}

double ScrollableTilePaneUI::offsetShowing(const DisplayObject& tile) const {
    const double position = along(tile.position());
    const double length = lengthOf(tile.bounds());
    const double shownAt = position + offset() - startOf(*visibleRect);
    if (shownAt >= 0 && shownAt + length <= lengthOf(*visibleRect))
        return withinBounds(offset());
    // In a length of 300, a tile of 100 at 500 gives -400 and so shows at 100. The outer min
    // matters when visibleRect starts beyond 0, where the lower bound can be positive.
    return std::min(withinBounds((lengthOf(touchableRect()) - length) / 2 - position), 0.0);
}

} // namespace devkit
