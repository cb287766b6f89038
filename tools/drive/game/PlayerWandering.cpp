/// Random play. It draws from the game's own random numbers, so --seed repeats a run.
#include "drive/game/Player.h"

#include "escape/models/level/ILevelModel.h"
#include "platform/input/TouchRouter.h"
#include "platform/window/Screen.h"

namespace drive {
namespace {

/// Each fault is followed by its cure, which is drawn as often.
constexpr const char* disturbances[] = {
    "key escape",
    "key escape",
    "key escape",
    "key enter",
    "key backspace",
    "type 7",
    "type anna",
    "background",
    "foreground",
    "foreground",
    "foreground",
    "skip clock 1800",
    "resize 1280x720",
    "resize 1024x768",
    "resize 2400x1080",
    "resize 333x777",
    "service ads fail",
    "service ads skip",
    "service ads ok",
    "service signin fail",
    "service signin ok",
    "service cloud full",
    "service cloud ok",
    "service savedgames fail",
    "service savedgames ok",
    "service sharing fail",
    "service sharing ok",
    "service network offline",
    "service network online",
    "do coins_set_amount amount:30",
};

double chance() {
    return runtime().environment().random();
}

// The range must not be empty, which callers check where it can be. The result refers into the
// range, so the range must outlive its use.
template <class Range>
const auto& anyOf(const Range& choices) {
    return choices[runtime().environment().randomBelow(static_cast<int>(std::size(choices)))];
}

// Climbs through the parents, so a touch on a picture within a button counts as one on the button.
// A null object, as at the end of the chain, gives false.
bool isInside(const Ref<DisplayObject>& object, std::initializer_list<std::string_view> layers) {
    return object && (ranges::count(layers, object->name()) > 0 || isInside(object->parent(), layers));
}

} // namespace

// About three events in ten try the guided step first, and turn to a random touch when none can be
// made.
void Player::wanderInLevel(int events) {
    for (int event = 0; event < events && isInLevel(); ++event)
        if (chance() > 0.3 || !makeGuidedStep())
            touchSomething(true);
}

// One draw decides the event: below 0.08 a disturbance, up to 0.2 a guided step, above that a
// touch. With 0.15 outside a level, or with no step to make, it is a touch as well.
void Player::wander(int events) {
    for (int event = 0; event < events; ++event) {
        // Handled before the draw, so that no random touch can accept the offer. The activation
        // goes first because a disturbance may have put the game in the background.
        if (isOfferedToQuit()) {
            robot.send(Activation{true});
            robot.pressKey(keys::ESCAPE);
        } else if (const double drawn = chance(); drawn < 0.08) {
            disturb();
        } else if (drawn > 0.2 || !isInLevel() || !makeGuidedStep()) {
            touchSomething(false);
        }
    }
}

void Player::disturb() {
    // Performed without attempt, so a disturbance that fails ends the wander with its Error.
    driver.perform(anyOf(disturbances));
}

// The same draw picks both the point and the act. With 0.05 it drags from one target to another,
// with 0.5 it taps a target, and with 0.7 it taps a point anywhere.
void Player::touchSomething(bool staysInLevel) {
    const double drawn = chance();
    const Point point = drawn < 0.6 ? anyTarget() : anyPoint();
    if (staysInLevel && isInside(runtime().touches().targetAt(point), {"pauseBtn", "hintBtn"}))
        return;

    if (drawn < 0.1)
        robot.drag(point, anyTarget());
    else if (drawn < 0.8)
        robot.tap(point);
    else if (drawn < 0.9 && isInLevel())
        useSomethingCarried();
    else
        robot.wait(chance());
}

/// Chance alone would seldom bring a thing and its place together.
void Player::useSomethingCarried() {
    const auto level = console->find<ILevelModel>("game");
    if (!level || level->collectedItemsImmutable().empty())
        return;
    // The tap may have brought up the offer to quit, so that is asked before going on. The touch
    // that follows can lead back here, but only for draws from 0.8 to 0.9, so such chains stay
    // short.
    if (attempt("tap inventory " + anyOf(level->collectedItemsImmutable())->id()) && !isOfferedToQuit())
        touchSomething(true);
}

// In window coordinates: in a window of 1280x720, draws of 0.5 and 0.25 give the point 640, 180.
Point Player::anyPoint() const {
    const WindowSize window = runtime().screen().size();
    return {chance() * window.width, chance() * window.height};
}

/// The middle of a named layer, which is where the controls are.
Point Player::anyTarget() const {
    auto objects = robot.visibleObjects();
    std::erase_if(objects,
                  [](const auto& object) { return object->name().empty() || object->name().starts_with('~'); });
    if (objects.empty())
        return anyPoint();
    // Bounds are measured on the stage, while the robot touches points of the window.
    return runtime().stage().stageToWindow().apply(anyOf(objects)->globalBounds().center());
}

} // namespace drive
