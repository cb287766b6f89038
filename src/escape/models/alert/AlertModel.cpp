/*
 * Keeps the shown alert and announces changes to it; show() stores the alert before its message,
 * so listeners already find it.
 */
#include "escape/models/alert/AlertModel.h"

namespace escape {

IAlertModel& AlertModel::show(Ref<AlertVo> vo) {
    shown = std::move(vo);
    bubbleMessage(AlertModelMessage::ALERT_SHOWN);
    return *this;
}

IAlertModel& AlertModel::hide() {
    change(shown, nullptr, AlertModelMessage::ALERT_HIDDEN);
    return *this;
}

void AlertModel::dispose() {
    shown = nullptr;
    AbstractModel::dispose();
}

} // namespace escape
