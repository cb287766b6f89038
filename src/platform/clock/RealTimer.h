/// An interval timer on real time: it ticks between frames, and goes on while the stage is stopped.
#pragma once

#include "platform/clock/FrameClock.h"

namespace platform {

class RealTimer final : public Animatable {
public:
    /// A `repeatCount` of 0 ticks without end. The timer stops by itself when the owner of `tick` has gone.
    RealTimer(double milliseconds, int repeatCount, Callback<> tick);

    /// Begins a new interval, unless the timer is running.
    void start();
    void stop() { leaveClock(); }
    /// Stops, and sets the count back to 0.
    void reset();

    bool running() const { return isOnClock(); }
    int currentCount() const { return currentCount_; }

    void advanceTime(double seconds) override;
    double quietTime() const override { return interval_ - waited_; }

private:
    double interval_;
    int repeatCount_;
    Callback<> tick_;
    double waited_ = 0;
    int currentCount_ = 0;
};

} // namespace platform
