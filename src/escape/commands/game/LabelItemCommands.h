/// Showing and hiding the texts placed in the scene.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "escape/commands/game/ObjectCommand.h"
#include "escape/enums/AnalyticsEventEnum.h"

namespace escape {

// Injects the analytics once for both label commands. They call report themselves before changing
// the label, so a new subclass that leaves the call out changes its label without an event.
class ReportedLabelCommand : public LabelItemCommand {
protected:
    void report(const AnalyticsEvent& event);

private:
    Autowired<IAnalyticsProxyModel> analytics{this};
};

class EnableLabelItemCommand final : public ReportedLabelCommand {
    void actOn(ILabelItemModel& label) override;
};

class DisableLabelItemCommand final : public ReportedLabelCommand {
    void actOn(ILabelItemModel& label) override;
};

} // namespace escape
