/*
 * Hands each frame's seconds to the objects on a clock. An object's clock_ and its entry in
 * objects_ are changed together, so membership is a mere pointer comparison.
 */
#include "platform/clock/FrameClock.h"

namespace platform {

void Animatable::leaveClock() {
    if (clock_)
        clock_->remove(refTo(this));
}

FrameClock::~FrameClock() {
    clear();
}

void FrameClock::add(Ref<Animatable> object) {
    if (contains(object))
        return;
    // An object is on one clock at a time, so it leaves the old one before clock_ is overwritten.
    object->leaveClock();
    object->clock_ = this;
    objects_.append(std::move(object));
}

void FrameClock::remove(Ref<Animatable> object) {
    if (!contains(object))
        return;
    object->clock_ = nullptr;
    objects_.remove(object);
}

void FrameClock::clear() {
    for (const auto& object : objects_)
        object->clock_ = nullptr;
    objects_.clear();
}

Ref<DelayedCall> FrameClock::delayCall(Callback<> call, double seconds) {
    auto delayed = make<DelayedCall>(std::move(call), seconds);
    add(delayed);
    return delayed;
}

void FrameClock::advanceTime(double seconds) {
    elapsedTime_ += seconds;
    for (const auto object : objects_.walkPresent()) {
        try {
            if (object->isGone())
                remove(object);
            else
                object->advanceTime(seconds);
        } catch (const std::exception& error) {
            onError_(error);
        }
    }
}

double FrameClock::quietTime(double atMost) const {
    for (const auto& object : objects_)
        atMost = std::min(atMost, object->quietTime());
    return atMost;
}

void DelayedCall::reset(Callback<> call, double seconds) {
    call_ = std::move(call);
    totalTime_ = seconds;
    currentTime_ = 0;
    complete_ = false;
    leaveClock();
}

void DelayedCall::advanceTime(double seconds) {
    currentTime_ += seconds;
    // Ten frames of 0.1 add up to just under 1; the tolerance lets a delay of 1 end in the tenth.
    if (currentTime_ + FrameClock::tolerance < totalTime_)
        return;
    // The clock may hold the last reference, which leaveClock() drops while this method still
    // runs.
    const auto keepAlive = refTo(this);
    leaveClock();
    // The flag is set before the call, so that a reset() from within the callback is not undone.
    if (!std::exchange(complete_, true))
        call_();
}

} // namespace platform
