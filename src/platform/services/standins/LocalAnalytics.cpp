/*
 * Turns analytics calls into debug log lines whose prefix names the service. The event methods do
 * not look at the result of `initialize` or `start`, so they log even without a successful start.
 */
#include "platform/services/standins/LocalAnalytics.h"

namespace platform {

bool LocalAnalyticsSdk::initialize(const Settings& settings) {
    // Only the build is written; the game key and secret stay out of the log.
    logd("analytics: build " + settings.build);
    // Stores and returns the result in one step, so a call repeated after the answer has changed
    // to "ok" can still succeed.
    return initialized = answers("ok");
}

void LocalAnalyticsSdk::addDesignEvent(const std::string& id) {
    logd("analytics: event " + id);
}

void LocalAnalyticsSdk::addErrorEvent(Severity severity, const std::string& message) {
    // An enum class does not convert to a number by itself. Debug is 1, so a Warning is logged as
    // 3.
    logd(formatText("analytics: error {} {}", static_cast<int>(severity), message));
}

void LocalFirebase::setLogLevel(int level) {
    logd(formatText("firebase: log level {}", level));
}

void LocalFirebase::startAnalytics() {
    logd("firebase: analytics started");
}

void LocalFirebase::logToCrashReport(const std::string& message) {
    logd("firebase: crash log " + message);
}

void LocalFirebase::logEvent(const std::string& name, const Record& parameters) {
    logd(formatText("firebase: event {} {}", name, toJson(parameters)));
}

void LocalTracker::createDefaultTracker(const std::string& trackingId) {
    logd("tracker: created for " + trackingId);
}

void LocalTracker::trackScreenView(const std::string& screen) {
    logd("tracker: screen " + screen);
}

void LocalTracker::trackEvent(const std::string& category, const std::string& action,
                              const std::optional<std::string>& label, double value, const Value& extra) {
    // The label goes in as an argument of its own, so a missing one needs no special case here.
    logd("tracker: event " + category, action, label, value, extra);
}

void LocalTracker::trackException(const std::string& description, bool isFatal, const Value& extra) {
    logd("tracker: exception " + description, isFatal, extra);
}

} // namespace platform
