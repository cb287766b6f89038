/// Analytics services that write what they are given to the log's debug channel.
#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/standins/StandIn.h"

namespace platform {

class LocalAnalyticsSdk final : public AnalyticsSdk, public StandIn {
public:
    LocalAnalyticsSdk() : StandIn({"ok", "fail"}) {}

    bool initialize(const Settings& settings) override;
    // Needs a past `initialize` that succeeded and the answer "ok" now. Switching to "fail" after
    // a good start makes this false but leaves the flag set, so switching back to "ok" makes it
    // true again without a new `initialize`.
    bool isInitialized() const override { return initialized && answers("ok"); }
    void addDesignEvent(const std::string& id) override;
    void addErrorEvent(Severity severity, const std::string& message) override;

private:
    // Stays false until `initialize` runs, and each further call overwrites it.
    bool initialized = false;
};

// Keeps no record of having been started: `start` reports the current answer each time it is
// asked.
class LocalFirebase final : public FirebaseService, public StandIn {
public:
    /// "fail" is a build without the service's configuration file.
    LocalFirebase() : StandIn({"ok", "fail"}) {}

    bool start() override { return answers("ok"); }
    void setLogLevel(int level) override;
    void startAnalytics() override;
    void logToCrashReport(const std::string& message) override;
    void logEvent(const std::string& name, const Record& parameters) override;
};

class LocalTracker final : public TrackerService, public StandIn {
public:
    // The answer "unsupported" changes `isSupported` alone; the tracking methods log under either
    // answer and leave the check to the caller.
    LocalTracker() : StandIn({"ok", "unsupported"}) {}

    bool isSupported() const override { return answers("ok"); }
    void createDefaultTracker(const std::string& trackingId) override;
    void trackScreenView(const std::string& screen) override;
    void trackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                    double value, const Value& extra) override;
    void trackException(const std::string& description, bool isFatal, const Value& extra) override;
};

} // namespace platform
