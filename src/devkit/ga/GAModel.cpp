/*
 * Sets up the Google Analytics tracker in init and hands events and exceptions to it. hasTracker
 * is decided there once, and without it the tracking methods do nothing and log nothing.
 */
#include "devkit/ga/GAModel.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"
#include "platform/services/Analytics.h"

namespace devkit {

namespace {

TrackerService& tracker() {
    return *runtime().services().tracker;
}

} // namespace

void GAModel::init() {
    AbstractModel::init();
    // The order matters: the tracker service is not touched when reporting is disabled or the
    // device is no phone.
    hasTracker = isEnabled && PlatformUtils::isMobile() && tracker().isSupported();
    if (!hasTracker)
        return log("Google Analytics only works on iOS or Android.");
    tracker().createDefaultTracker(trackingId);
    tracker().trackScreenView("App launched");
}

IGAModel& GAModel::trackEvent(const std::string& category, const std::string& action,
                              const std::optional<std::string>& label, double value, const Value& extra) {
    if (hasTracker)
        tracker().trackEvent(category, action, label, value, extra);
    return *this;
}

IGAModel& GAModel::trackException(const std::string& description, bool isFatal, const Value& extra) {
    // The extra data is joined to the description, and line breaks are replaced: "a\nb" is sent as
    // "a:|:b".
    if (hasTracker)
        tracker().trackException(replaceAll(description + extra.text(), "\n", ":|:"), isFatal, extra);
    return *this;
}

} // namespace devkit
