/*
 * Passes events and errors on to the analytics SDK that the runtime's services hold. Both track
 * calls first ask checkAvailable(), drop the report when it answers false, and return the model
 * either way, so calls can be chained.
 */
#include "devkit/analytics/AnalyticsProxyModel.h"

#include "platform/Runtime.h"
#include "platform/services/Analytics.h"

namespace devkit {

namespace {

AnalyticsSdk& sdk() {
    return *runtime().services().analytics;
}

} // namespace

bool KestromProxyModel::initialized() const {
    return sdk().isInitialized();
}

IAnalyticsProxyModel& KestromProxyModel::trackEvent(const Text& category, const Text& action, const Text& id,
                                                    const Value&) {
    // An absent part is written as "null" to keep three places: category "shop" and action "buy"
    // without an id give "shop:null:buy".
    if (checkAvailable())
        sdk().addDesignEvent(join({category.value_or("null"), id.value_or("null"), action.value_or("null")}, ":"));
    return *this;
}

IAnalyticsProxyModel& KestromProxyModel::trackException(const std::string& description, bool isFatal, const Value&) {
    if (checkAvailable())
        sdk().addErrorEvent(isFatal ? AnalyticsSdk::Severity::Critical : AnalyticsSdk::Severity::Error, description);
    return *this;
}

bool KestromProxyModel::checkAvailable() const {
    // Just the disabled case is logged; a report that comes before the SDK is initialized is
    // dropped silently.
    if (!isEnabled)
        log("IAnalyticsProxyModel is disabled!");
    return isEnabled && initialized();
}

} // namespace devkit
