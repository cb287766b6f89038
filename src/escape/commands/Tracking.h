/// The usual form in which a command reports an event to analytics.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "escape/enums/AnalyticsEventEnum.h"

namespace escape {

inline void track(IAnalyticsProxyModel& analytics, const AnalyticsEvent& event) {
    analytics.trackEvent(event.category, {}, {}, Record{{event.category, event.name}});
}

} // namespace escape
