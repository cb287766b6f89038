/// The application as the system sees it: its life cycle, its loading, and the errors that nobody caught.
#pragma once

#include "platform/display/Event.h"

#include <optional>
#include <string>

namespace platform {

/// Sends the events below, and KeyboardEvent::KEY_DOWN.
class Application final : public EventDispatcher {
public:
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    /// The player has closed the window. The application exits when the listeners have had their say.
    static constexpr EventType<Event> CLOSING{"closing"};

    bool isActive() const { return active_; }
    /// Sends ACTIVATE or DEACTIVATE when this is a change.
    void setActive(bool active);

    /// No further frame is run. The first code given stands.
    void exit(int code = 0) { exitCode_ = exitCode_.value_or(code); }
    /// None while the application runs.
    std::optional<int> exitCode() const { return exitCode_; }

private:
    bool active_ = true;
    std::optional<int> exitCode_;
};

class ProgressEvent : public Event {
public:
    static constexpr EventType<ProgressEvent> PROGRESS{"progress"};

    ProgressEvent(double bytesLoaded, double bytesTotal) : bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

    const double bytesLoaded;
    const double bytesTotal;
};

class UncaughtErrorEvent : public Event {
public:
    static constexpr EventType<UncaughtErrorEvent> UNCAUGHT_ERROR{"uncaughtError"};

    explicit UncaughtErrorEvent(std::string message) : message(std::move(message)) {}

    const std::string message;
};

/// The program's load information. It sends ProgressEvent::PROGRESS and COMPLETE after Runtime::launch(), and
/// UncaughtErrorEvent::UNCAUGHT_ERROR for the whole run.
class LoaderInfo final : public EventDispatcher {
public:
    static constexpr EventType<Event> COMPLETE{"complete"};

    /// The system has loaded the whole program before it runs, so there is one step of progress.
    void reportLoaded();
    /// Writes the error to standard error, and tells the listeners.
    void reportUncaught(const std::exception& error);
};

} // namespace platform
