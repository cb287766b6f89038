/*
 * Turns the art with the finger and settles it on a multiple of the step. A touch that begins on
 * the dial sets grip, follow turns the art from it while the finger moves, and letGo clears it,
 * snaps and sends one of the two events. The art's rotation is in radians and changes during a
 * drag, while angle_ is in whole degrees and changes only in snap.
 */
#include "content/minigames/RotationCircle.h"

namespace content {
namespace {

constexpr double snapTime = 0.2;
/// In radians; anything less is a tap.
constexpr double smallestTurn = 0.02;

int withPositiveHalfTurn(int degrees) {
    return degrees == -180 ? 180 : degrees;
}

} // namespace

RotationCircle::RotationCircle(std::string id, Ref<DisplayObject> art, int correctAngle, int step, int startAngle,
                               AngleTest isAllowed)
    : id_(std::move(id)),
      art(art),
      radius(art->width() / 2),
      step(step),
      isAllowed(std::move(isAllowed)),
      correctAngle_(correctAngle),
      angle_(withPositiveHalfTurn(startAngle)) {}

void RotationCircle::init() {
    Sprite::init();
    addChild(art);
    art->setRotation(toRadians(angle_));
    addEventListener(TouchEvent::TOUCH, {this, &RotationCircle::onTouch});
}

void RotationCircle::dispose() {
    // Stops the tween before the sprite goes, as it may still be turning the art.
    snapping->leaveClock();
    Sprite::dispose();
}

DisplayObject* RotationCircle::contentAt(Point point) {
    // Touches count within a circle about the art's origin, so the corners of its box do not turn
    // the dial.
    return (point - art->position()).length() < radius ? this : nullptr;
}

void RotationCircle::onTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Began) {
        // A snap still running would turn the art against the finger.
        snapping->leaveClock();
        grip = Grip{art->rotation(), bearingOf(event.touch), art->rotation()};
    } else if (grip) {
        event.touch.phase == TouchPhase::Moved ? follow(event.touch) : letGo();
    }
}

double RotationCircle::bearingOf(const Touch& touch) const {
    const Point fromAxle = touch.getLocation(*this) - art->position();
    return std::atan2(fromAxle.y, fromAxle.x);
}

void RotationCircle::follow(const Touch& touch) {
    // The dial turns by the change in bearing and does not jump to the finger: from a rotation of
    // 0.5, a bearing that goes from 1.0 to 1.3 gives 0.8. Normalizing absorbs the jump of atan2 at
    // half a turn.
    const double rotation = normalizeAngle(grip->startRotation + bearingOf(touch) - grip->startBearing);
    // A refused angle puts the dial back to where it was before its last accepted move.
    if (isAllowed && !isAllowed(toDegrees(rotation)))
        return art->setRotation(grip->previousRotation);
    grip->previousRotation = art->rotation();
    art->setRotation(rotation);
}

void RotationCircle::letGo() {
    // Measured before the grip is cleared and before the snap, so a turn too small to reach the
    // next step still counts as one.
    const double turn = normalizeAngle(art->rotation() - grip->startRotation);
    grip.reset();
    if (step > 0)
        snap();
    dispatchEvent(std::abs(turn) > smallestTurn ? ROTATE_COMPLETE : TAPPED);
}

void RotationCircle::snap() {
    // Rounds to the nearest step: with a step of 45, 70 degrees give floor(2.06) = 2 and settle at
    // 90. A cast without floor would take -30 to 0 instead of -45.
    const int steps = static_cast<int>(std::floor(toDegrees(art->rotation()) / step + 0.5));
    // Set at once, before the tween has run, so listeners to the event after the release already
    // read the new angle.
    const int before = std::exchange(angle_, withPositiveHalfTurn(steps * step));
    log(toRadians(angle_), angle_, angle_ != before);
    snapping->reset(art, snapTime, Easing::EaseOut).rotateTo(toRadians(angle_)).start();
}

} // namespace content
