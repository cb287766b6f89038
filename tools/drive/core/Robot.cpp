/*
 * Turns a person's actions into window events and frames of the running game. Touches, keys and
 * text go through send, which hands one event to the frame loop and runs a frame before the next
 * can come. Waiting is also done by running frames, with the time taken from the runtime's clock,
 * and it stops early once the application has an exit code. The finger's last point is kept
 * between calls, so release ends the touch wherever press or moveTo left it.
 */
#include "drive/core/Robot.h"

#include "platform/FrameLoop.h"
#include "platform/input/Sight.h"
#include "platform/window/Screen.h"

namespace drive {
namespace {

constexpr int tapFrames = 3;
constexpr int dragMoves = 12;

bool hasExited() {
    return runtime().application().exitCode().has_value();
}

} // namespace

void Robot::runFrames(int count) {
    for (; count > 0 && !hasExited(); --count)
        runtime().frameLoop().runFrame();
}

void Robot::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Robot::waitUntil(const std::function<bool()>& condition, double seconds) {
    const FrameClock& clock = runtime().realClock();
    // Looser than the clock's own tolerance, since hours of frames may have been added up.
    const double end = clock.elapsedTime() + seconds - 1e-6;
    // The condition is tested ahead of the clock, so one that already holds succeeds even with
    // zero seconds, and one that comes true in the last frame still counts.
    while (!condition()) {
        if (clock.elapsedTime() >= end || hasExited())
            return false;
        runFrames();
    }
    return true;
}

void Robot::press(Point point) {
    finger_ = point;
    send(PointerInput{TouchPhase::Began, finger_});
}

void Robot::moveTo(Point point) {
    finger_ = point;
    send(PointerInput{TouchPhase::Moved, finger_});
}

void Robot::release() {
    send(PointerInput{TouchPhase::Ended, finger_});
}

void Robot::tap(Point point) {
    press(point);
    // With the frames that press and release run themselves, a tap takes five frames.
    runFrames(tapFrames);
    release();
}

void Robot::tap(const DisplayObject& object) {
    const auto point = touchPointOf(object);
    if (!point)
        throw Error("No touch can reach '{}'", object.name());
    tap(*point);
}

void Robot::drag(Point from, Point to) {
    press(from);
    // Equal steps, the last of which lands on the end point itself: from x 0 to 120 the finger
    // moves to 10, 20 and so on up to 120.
    for (int move = 1; move <= dragMoves; ++move)
        moveTo(from + (to - from) * (static_cast<double>(move) / dragMoves));
    release();
}

void Robot::pressKey(KeyCode key) {
    send(KeyInput{key, true});
    send(KeyInput{key, false});
}

void Robot::type(const std::string& text) {
    send(TypedText{text});
}

void Robot::send(const WindowEvent& event) {
    runtime().frameLoop().handle(event);
    runFrames();
}

std::optional<Point> Robot::touchPointOf(const DisplayObject& object) const {
    return sight::touchPointOf(object);
}

std::optional<Point> Robot::touchPointOfLayer(std::string_view name) const {
    return sight::touchPointOfLayer(name);
}

std::vector<Ref<DisplayObject>> Robot::visibleObjects() const {
    return sight::visibleObjects();
}

std::vector<Ref<DisplayObject>> Robot::layersNamed(std::string_view name) const {
    return sight::layersNamed(name);
}

std::vector<std::string> Robot::visibleTexts() const {
    return sight::visibleTexts();
}

bool Robot::seesText(std::string_view part) const {
    return sight::seesText(part);
}

Bitmap Robot::screenshot() const {
    return runtime().screen().screenshot();
}

} // namespace drive
