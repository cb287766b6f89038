/*
 * Moves the application between active and inactive, switching the flag, the coin timer and, on
 * mobile, the stage together before reporting to analytics.
 */
#include "escape/commands/main/ActivationCommands.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/commands/Tracking.h"

namespace escape {

void AbstractActivationCommand::report(const AnalyticsEvent& event) const {
    // Analytics is an optional injection, so without it the event is dropped.
    if (analytics)
        track(*analytics, event);
}

void ActivateCommand::execute() {
    appModel->setAppActive(true);
    userModel->resumeAddCoinsTimer();
    if (PlatformUtils::isMobile())
        runtime().stage().start();
    report(AnalyticsEventEnum::APPLICATION_ACTIVATION);
}

void DeactivateCommand::execute() {
    appModel->setAppActive(false);
    userModel->pauseAddCoinsTimer();
    if (PlatformUtils::isMobile())
        runtime().stage().stop();
    report(AnalyticsEventEnum::APPLICATION_DEACTIVATION);
}

} // namespace escape
