/*
 * Runs two timers and turns their ends into messages, one for the flashing hint and one for the
 * first-time hint. init() must come before the other calls, because they use flashHintTimer
 * without a test, while the first-time timer is made when it is first started.
 */
#include "escape/models/inactivity/InactivityTimerModel.h"

namespace escape {
namespace {

constexpr int flashHintDelay = 60'000;
constexpr int shortestFirstTimeHintDelay = 3'000;

} // namespace

using enum InactivityTimerModelMessage;

void InactivityTimerModel::init() {
    AbstractModel::init();
    flashHintTimer = makeTimer(flashHintDelay, FLASH_HINT_INACTIVE);
}

IInactivityTimerModel& InactivityTimerModel::startFirstTimerHintTimer() {
    // The delay is read only when the timer is made: 1000 is raised to 3000, and 8000 stays.
    if (!firstTimeHintTimer)
        firstTimeHintTimer =
            makeTimer(std::max(shortestFirstTimeHintDelay, *firstTimerHintDelay), FIRST_TIME_HINT_INACTIVE);
    firstTimeHintTimer->start();
    bubbleMessage(FIRST_TIME_HINT_STARTED);
    return *this;
}

IInactivityTimerModel& InactivityTimerModel::start() {
    flashHintTimer->start();
    bubbleMessage(FLASH_HINT_STARTED);
    return *this;
}

IInactivityTimerModel& InactivityTimerModel::stop() {
    pause();
    // Without a first-time timer there is nothing to report for it.
    if (firstTimeHintTimer)
        bubbleMessage(FIRST_TIME_HINT_ACTIVE);
    bubbleMessage(FLASH_HINT_ACTIVE);
    return *this;
}

IInactivityTimerModel& InactivityTimerModel::pause() {
    flashHintTimer->stop();
    if (firstTimeHintTimer)
        firstTimeHintTimer->stop();
    return *this;
}

void InactivityTimerModel::dispose() {
    // Stopped first, so that neither timer runs out and sends a message for a disposed model.
    pause();
    AbstractModel::dispose();
}

Ref<Timer> InactivityTimerModel::makeTimer(int milliseconds, InactivityTimerModelMessage ranOut) {
    const auto timer = make<Timer>(milliseconds, 1);
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, {this, [this, ranOut] { bubbleMessage(ranOut); }});
    return timer;
}

} // namespace escape
