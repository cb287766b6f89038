/// The forms in which commands report to analytics an event that has neither an action nor an id.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "escape/enums/AnalyticsEventEnum.h"

namespace escape {

inline void track(IAnalyticsProxyModel& analytics, const std::string& category, const std::string& key,
                  const std::string& value) {
    analytics.trackEvent(category, {}, {}, Record{{key, value}});
}

inline void track(IAnalyticsProxyModel& analytics, const AnalyticsEvent& event) {
    track(analytics, event.category, event.category, event.name);
}

} // namespace escape
