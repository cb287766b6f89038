/*
 * Runs four wheels that turn by dragging, and a button that compares their middle digits with the
 * code. A wheel keeps the drag in its own y: touchMove adds up the finger's movement, and
 * touchEnded makes at most one step of the sum and rolls back to 0. A release only plays a sound;
 * the code is not compared until enter_btn is pressed.
 */
#include "content/minigames/GreenBoxLockUI.h"

namespace content {
namespace {

constexpr int wheelCount = 4;
// The offset without its sign is also the frame of the windows, so this limit keeps that frame
// between 0 and 100.
constexpr double longestRoll = 100;
constexpr double rollForStep = 50;

} // namespace

void GreenBoxElementUI::init() {
    ButtonUI::init();
    setAssets(reel->canvas());
    windows = {reel->reel("left"), reel->reel("center"), reel->reel("right")};
    // The windows start at 0, 1 and 2, so value() is 1 at first.
    for (int digit = 0; const auto& window : windows)
        showFrame(*window->reel("digit"), digit++);
}

void GreenBoxElementUI::touchBegan() {
    ButtonUI::touchBegan();
    isDragging = true;
}

void GreenBoxElementUI::touchMove(const Touch& touch) {
    ButtonUI::touchMove(touch);
    if (isDragging)
        rollTo(std::clamp(y() + touch.global.y - touch.previousGlobal.y, -longestRoll, longestRoll));
}

/// A finger that leaves the wheel ends the drag, and the touch then ends again when the finger lifts.
void GreenBoxElementUI::touchEnded(bool clicked) {
    ButtonUI::touchEnded(clicked);
    if (!std::exchange(isDragging, false))
        return;
    const int step = y() > rollForStep ? -1 : y() < -rollForStep ? 1 : 0;
    rollTo(0);
    for (const auto& window : windows) {
        const auto digit = window->reel("digit");
        // showFrame wraps the number: with ten frames, 9 + 1 shows 0 and 0 - 1 shows 9. The same
        // step for the three windows keeps their digits neighbours.
        showFrame(*digit, digit->currentFrame() + step);
    }
    released();
}

void GreenBoxElementUI::rollTo(double offset) {
    setY(offset);
    for (const auto& window : windows)
        window->zelvarStopFrameNumber(static_cast<int>(std::abs(offset)));
}

void GreenBoxLockUI::init() {
    AbstractMiniGameUI::init();
    const auto digitContainer = container->reel("digitContainer");
    digitContainer->canvas()->setMask(container->layer("digitMask"));
    const Callback<> click{this, [this] { playSound("jewelry_box_lock_switch"); }};
    for (const auto& reel : numberedReels(*digitContainer, "digit_", 1, wheelCount))
        wheels.push_back(make<GreenBoxElementUI>(reel, click));
    bindButton(container->layer("enter_btn"), Press::Shrinks, {this, &GreenBoxLockUI::checkResult});
    openLock = hiddenLayer("open_lock");
}

void GreenBoxLockUI::checkResult() {
    const auto code = split(*correctValue, ',');
    for (size_t place = 0; place < wheels.size(); ++place) {
        // Entries are compared as text, and a wheel without an entry in the code counts as wrong.
        if (place >= code.size() || std::to_string(wheels[place]->value()) != code[place])
            return refuseEntry("green_box_wrong_message");
    }
    playSound("jewelry_box_lock_open");
    openLock->setVisible(true);
    complete();
}

} // namespace content
