/*
 * Turns changes of activity, the end of loading and uncaught errors into events for the listeners.
 */
#include "platform/Application.h"

namespace platform {

void Application::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        dispatchEvent(active ? ACTIVATE : DEACTIVATE);
}

void LoaderInfo::reportLoaded() {
    // One of one, so a listener that divides the two gets a full bar.
    ProgressEvent whole(1, 1);
    dispatchEvent(ProgressEvent::PROGRESS, whole);
    dispatchEvent(COMPLETE);
}

void LoaderInfo::reportUncaught(const std::exception& error) {
    logFailure(formatText("Uncaught error: {}", error.what()));
    // A listener that throws here is only logged, since reporting its error the same way could go
    // on without end.
    try {
        UncaughtErrorEvent event(error.what());
        dispatchEvent(UncaughtErrorEvent::UNCAUGHT_ERROR, event);
    } catch (const std::exception& second) {
        logFailure(formatText("Cannot report an uncaught error: {}", second.what()));
    }
}

} // namespace platform
