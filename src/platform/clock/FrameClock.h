/// The clock that moves everything that moves: it hands each frame's time to what has joined it.
#pragma once

#include "platform/Prelude.h"

#include <functional>

namespace platform {

class DelayedCall;
class FrameClock;

class Animatable : public virtual Object {
public:
    virtual void advanceTime(double seconds) = 0;
    /// For how many seconds the object will do nothing but count, so that the frame loop may sleep through them.
    virtual double quietTime() const { return 0; }

    bool isOnClock() const { return clock_ != nullptr; }
    /// Harmless when the object is on no clock.
    void leaveClock();

private:
    friend FrameClock;

    FrameClock* clock_ = nullptr;
};

/// It holds what has joined it alive, until that leaves or is gone.
class FrameClock final : public virtual Object {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    /// Sums of frame times are a hair short of the round numbers they stand for.
    static constexpr double tolerance = 1e-9;

    /// What one object throws goes to `onError`, and the others still advance.
    explicit FrameClock(ErrorHandler onError) : onError_(std::move(onError)) {}
    ~FrameClock() override;

    /// Joining again changes nothing. What joins during a frame first advances in the next.
    void add(Ref<Animatable> object);
    /// Harmless for an empty reference, or an object that is not on this clock.
    void remove(Ref<Animatable> object);
    bool contains(const Ref<Animatable>& object) const { return object && object->clock_ == this; }
    void clear();

    /// The result need only be kept in order to cancel the call.
    Ref<DelayedCall> delayCall(Callback<> call, double seconds);

    void advanceTime(double seconds);
    /// The shortest quiet time of what is on the clock, and `atMost` if that is shorter.
    double quietTime(double atMost) const;
    double elapsedTime() const { return elapsedTime_; }

private:
    ErrorHandler onError_;
    LiveList<Ref<Animatable>> objects_;
    double elapsedTime_ = 0;
};

/// Calls once, in the first frame that reaches its delay, having left the clock.
class DelayedCall final : public Animatable {
public:
    DelayedCall(Callback<> call, double seconds) : call_(std::move(call)), totalTime_(seconds) {}

    /// Takes the call off the clock and starts its count afresh, also from within its own callback.
    void reset(Callback<> call, double seconds);

    double currentTime() const { return currentTime_; }
    double totalTime() const { return totalTime_; }
    bool isComplete() const { return complete_; }

    void advanceTime(double seconds) override;
    double quietTime() const override { return totalTime_ - currentTime_; }

private:
    Callback<> call_;
    double totalTime_;
    double currentTime_ = 0;
    bool complete_ = false;
};

} // namespace platform
