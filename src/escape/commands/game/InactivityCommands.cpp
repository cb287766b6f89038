/*
 * Starts, stops and pauses the inactivity timers, and notes in the settings that the first-use
 * hint banner was shown.
 */
#include "escape/commands/game/InactivityCommands.h"

namespace escape {

void StartInactivityTimerCommand::execute() {
    // This timer is an extra one; the ordinary timers start either way.
    if (!*doNotShowFirstTimeHintPopup)
        timers->startFirstTimerHintTimer();
    timers->start();
}

void ResetInactivityTimerCommand::execute() {
    timers->stop();
}

void PauseInactivityTimerCommand::execute() {
    timers->pause();
}

void UpdateUseHintFirstTimeCommand::execute() {
    if (!settings->useHintBannerShownFirstTime())
        settings->setUseHintBannerShownFirstTime(true);
}

} // namespace escape
