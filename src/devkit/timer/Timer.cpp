/*
 * Builds a repeating timer from one delayed call, which each tick arms again through start() until
 * the repeat count is reached.
 */
#include "devkit/timer/Timer.h"

namespace devkit {

Timer::Timer(double milliseconds, int repeatCount) : repeatCount_(repeatCount) {
    setDelay(milliseconds);
}

void Timer::start() {
    // The clock counts in seconds: a delay of 250 becomes 0.25.
    wait_->reset({this, &Timer::tick}, delay_ / 1000);
    (ticker ? *ticker : runtime().frameClock()).add(wait_);
    running_ = true;
}

void Timer::stop() {
    running_ = false;
    wait_->leaveClock();
}

void Timer::reset() {
    if (!running_)
        return;
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double milliseconds) {
    // Written as a negation because each comparison with NaN is false, so NaN is caught too.
    if (!(milliseconds >= 0))
        throw InvalidDelayError(milliseconds);
    delay_ = milliseconds;
}

void Timer::tick() {
    ++currentCount_;
    // With a repeat count of 3, ticks 1 and 2 send TIMER and tick 3 sends TIMER_COMPLETE.
    if (repeatCount_ == 0 || currentCount_ < repeatCount_) {
        start(); // before the event, so that a listener can stop the timer
        dispatchEvent(TimerEvent::TIMER);
    } else {
        running_ = false;
        dispatchEvent(TimerEvent::TIMER_COMPLETE);
    }
}

} // namespace devkit
