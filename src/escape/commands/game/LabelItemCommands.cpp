/*
 * Shows or hides a label by setting its enabled flag. The change is reported to the analytics
 * first, but not while a walkthrough is playing; the label changes either way.
 */
#include "escape/commands/game/LabelItemCommands.h"

namespace escape {

void ReportedLabelCommand::report(const AnalyticsEvent& event) {
    if (!scenarioModel->playing())
        analytics->trackEvent(levelModel->id() + " " + event.category, event.name, *id,
                              Record{{"levelId", levelModel->id()}, {"itemId", *id}});
}

void EnableLabelItemCommand::actOn(ILabelItemModel& label) {
    report(AnalyticsEventEnum::LABEL_ENABLED);
    label.setEnabled(true);
}

void DisableLabelItemCommand::actOn(ILabelItemModel& label) {
    report(AnalyticsEventEnum::LABEL_DISABLED);
    label.setEnabled(false);
}

} // namespace escape
