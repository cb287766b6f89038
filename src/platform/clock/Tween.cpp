/*
 * Moves properties of a display object from their present values to given ones. The chained
 * setters fill tracks_ and the times, start() joins the frame clock, and each frame advanceTime()
 * turns the time passed into a progress that apply() writes to the target. Since reset() clears
 * tracks, delay and callback, it has to come before the calls that set them.
 */
#include "platform/clock/Tween.h"

#include "platform/Runtime.h"

namespace platform {
namespace {

struct Accessors {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

/// In the order of Tween::Property.
constexpr Accessors accessors[]{
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
    {&DisplayObject::width, &DisplayObject::setWidth},
    {&DisplayObject::height, &DisplayObject::setHeight},
};

} // namespace

Tween::Tween(const Ref<DisplayObject>& target, double seconds, Easing easing) {
    reset(target, seconds, easing);
}

Tween& Tween::reset(const Ref<DisplayObject>& target, double seconds, Easing easing) {
    leaveClock();
    target_ = target;
    tracks_.clear();
    onComplete_ = nullptr;
    easing_ = easing;
    totalTime_ = seconds > 0 ? seconds : 0;
    currentTime_ = 0;
    complete_ = false;
    return *this;
}

Tween& Tween::animate(Property property, double to) {
    tracks_.push_back({property, to});
    return *this;
}

Tween& Tween::rotateTo(double radians) {
    tracks_.push_back({Property::Rotation, radians, true});
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    // The delay is a negative start time: with 0.5, frames of 0.2 give -0.3, -0.1 and 0.1, and the
    // third moves the target.
    currentTime_ = -seconds;
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::start() {
    runtime().frameClock().add(refTo(this));
}

void Tween::advanceTime(double seconds) {
    const auto keepAlive = refTo(this);
    if (complete_)
        return leaveClock();
    currentTime_ += seconds;
    if (currentTime_ < 0)
        return;

    complete_ = currentTime_ + FrameClock::tolerance >= totalTime_;
    // The last step passes exactly 1, which also keeps a duration of 0 out of the division. If the
    // target has gone, the callback still runs.
    if (const auto target = target_.lock())
        apply(*target, complete_ ? 1 : ease(easing_, currentTime_ / totalTime_));
    if (complete_) {
        leaveClock();
        onComplete_();
    }
}

void Tween::apply(DisplayObject& target, double progress) {
    for (Track& track : tracks_) {
        const auto [get, set] = accessors[static_cast<std::size_t>(track.property)];
        if (!track.from) {
            const double now = (target.*get)();
            // Turning from 3 to -3 radians, the difference of -6 normalizes to about 0.28, so the
            // track starts at about -3.28, the same angle as 3.
            track.from = track.shorterWay ? track.to - normalizeAngle(track.to - now) : now;
        }
        (target.*set)(std::lerp(*track.from, track.to, progress));
    }
}

} // namespace platform
