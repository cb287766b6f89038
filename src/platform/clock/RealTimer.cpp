#include "platform/clock/RealTimer.h"

#include "platform/Runtime.h"

namespace platform {

RealTimer::RealTimer(double milliseconds, int repeatCount, Callback<> tick)
    : interval_(milliseconds / 1000), repeatCount_(repeatCount), tick_(std::move(tick)) {}

void RealTimer::start() {
    if (running())
        return;
    waited_ = 0;
    runtime().realClock().add(refTo(this));
}

void RealTimer::reset() {
    currentCount_ = 0;
    stop();
}

void RealTimer::advanceTime(double seconds) {
    waited_ += seconds;
    if (waited_ + FrameClock::tolerance < interval_)
        return;
    // Lateness is carried over so that the ticks do not drift, but a long stall is not made up for in a burst.
    waited_ = waited_ < 2 * interval_ ? waited_ - interval_ : 0;
    ++currentCount_;
    if (!tick_ || (repeatCount_ > 0 && currentCount_ >= repeatCount_))
        stop();
    tick_();
}

} // namespace platform
