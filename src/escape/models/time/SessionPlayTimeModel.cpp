/*
 * Adds up the time between start() and stop() in milliseconds; a running stretch does not count
 * until stop().
 */
#include "escape/models/time/SessionPlayTimeModel.h"

#include "platform/Runtime.h"

namespace escape {

ISessionPlayTimeModel& SessionPlayTimeModel::start() {
    // A second start() without a stop() moves the beginning forward, and the time before it is not
    // counted.
    runningSince = runtime().environment().wallTime();
    bubbleMessage(SessionPlayTimeModelMessage::STARTED);
    return *this;
}

ISessionPlayTimeModel& SessionPlayTimeModel::stop() {
    // The player may have set the clock back meanwhile.
    if (const auto since = std::exchange(runningSince, std::nullopt))
        played += std::max(0.0, runtime().environment().wallTime() - *since);
    bubbleMessage(SessionPlayTimeModelMessage::STOPPED);
    return *this;
}

ISessionPlayTimeModel& SessionPlayTimeModel::reset() {
    // Leaves runningSince alone, so a stretch still running is later counted from its original
    // start.
    played = 0;
    bubbleMessage(SessionPlayTimeModelMessage::RESETED);
    return *this;
}

} // namespace escape
