/// An interval timer on the frame clock, for game time that must stop and go with the display.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

struct TimerEvent {
    /// Each tick that does not end the run.
    static constexpr EventType<Event> TIMER{"scenixTimer"};
    /// The last tick of a limited run, which sends no TIMER.
    static constexpr EventType<Event> TIMER_COMPLETE{"scenixTimerComplete"};
};

class InvalidDelayError final : public Error {
public:
    explicit InvalidDelayError(double delay) : Error("ScenixTimer invalid delay value:"), code(Value(delay).toInt()) {}

    const int code;
};

/// The clock does not keep a timer alive: one that nobody holds stops.
class Timer final : public EventDispatcher, public Injectable {
public:
    /// A `repeatCount` of 0 ticks without end.
    explicit Timer(double milliseconds, int repeatCount = 0);

    /// Begins a whole new interval, also while running, and keeps the count.
    void start();
    void stop();
    /// Stops and clears the count of a running timer; leaves a stopped one as it is.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }

    double delay() const { return delay_; }
    /// Applies from the next interval. Throws for NaN or a negative delay.
    void setDelay(double milliseconds);

    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

    /// The game's frame clock serves when this is empty.
    Autowired<FrameClock> ticker{this, Optional};

private:
    void tick();

    double delay_ = 0;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    Ref<DelayedCall> wait_ = make<DelayedCall>(nullptr, 0);
};

} // namespace devkit
