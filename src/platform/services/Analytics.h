/// The three analytics services.
#pragma once

#include "platform/Prelude.h"

namespace platform {

/// Receives the game's design events and error reports.
class AnalyticsSdk : public virtual Object {
public:
    enum class Severity { Debug = 1, Info, Warning, Error, Critical };

    struct Settings {
        std::string gameKey;
        std::string gameSecret;
        std::string build;
    };

    /// Answers whether the SDK has started.
    virtual bool initialize(const Settings& settings) = 0;
    virtual bool isInitialized() const = 0;
    virtual void addDesignEvent(const std::string& id) = 0;
    virtual void addErrorEvent(Severity severity, const std::string& message) = 0;
};

class FirebaseService : public virtual Object {
public:
    /// Answers whether the service found its configuration file.
    virtual bool start() = 0;
    virtual void setLogLevel(int level) = 0;
    virtual void startAnalytics() = 0;
    virtual void logToCrashReport(const std::string& message) = 0;
    /// Each parameter is a number or a text.
    virtual void logEvent(const std::string& name, const Record& parameters) = 0;
};

/// The Google Analytics tracker.
class TrackerService : public virtual Object {
public:
    virtual bool isSupported() const = 0;
    /// Creates the tracker that the other calls use.
    virtual void createDefaultTracker(const std::string& trackingId) = 0;
    virtual void trackScreenView(const std::string& screen) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::optional<std::string>& label, double value, const Value& extra) = 0;
    virtual void trackException(const std::string& description, bool isFatal, const Value& extra) = 0;
};

} // namespace platform
