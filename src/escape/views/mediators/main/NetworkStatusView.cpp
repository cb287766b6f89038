/*
 * Turns the network monitor's OFFLINE message into a bubbled request for an alert with localised
 * texts, provided that the monitor calls the disconnection critical at that moment.
 */
#include "escape/views/mediators/main/NetworkStatusView.h"

#include "escape/models/alert/AlertVo.h"

namespace escape {

void NetworkStatusView::initView() {
    MainView::initView();
    addMessageListener(NetworkMonitorModelMessage::OFFLINE, {this, &NetworkStatusView::onOffline});
}

void NetworkStatusView::onOffline() {
    // An OFFLINE that is not critical ends here, with no message.
    if (!networkMonitor->criticalDisconnection())
        return;
    const AlertVoBuilder warning{.title = localeModel->get("alert_common_warning_title"),
                                 .text = localeModel->get("alert_critical_disconnection_text"),
                                 .okLabel = localeModel->get("alert_common_ok")};
    bubbleMessage(NetworkStatusViewMessage::SHOW_DISCONNECTION_MESSAGE, Record{{"vo", warning.build()}});
}

} // namespace escape
