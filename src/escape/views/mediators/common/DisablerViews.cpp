/*
 * Keeps a black cover over the canvas during a lock, and from the start of a bar code scan until
 * the scan ends or the network reports a change. Both causes share one cover, so the end of a scan
 * takes it away only if no lock holds.
 */
#include "escape/views/mediators/common/DisablerViews.h"

#include "devkit/network/NetworkMonitorModel.h"
#include "escape/models/barCode/BarCodeModel.h"

namespace escape {

void DisablerView::show() {
    AbstractAppView::show();
    // Set anew at every showing: a silent lock blocks unseen, while anything else dims by half.
    blocker_->assets()->setAlpha(appModel->silentLocked() ? 0 : 0.5);
}

void DisablerView::initView() {
    AbstractAppView::initView();
    // Made before the listeners, since show() reaches into it.
    blocker_ = addCover();

    addMessageListener(AppModelMessage::APP_LOCKED_CHANGED, {this, &DisablerView::followLock});
    addMessageListener(BarCodeModelMessage::ON_START, {this, &DisablerView::show});
    const Enum endsOfScan[]{BarCodeModelMessage::ON_RESULT, BarCodeModelMessage::ON_CANCEL,
                            BarCodeModelMessage::ON_ERROR, NetworkMonitorModelMessage::ONLINE,
                            NetworkMonitorModelMessage::OFFLINE};
    for (const Enum message : endsOfScan)
        addMessageListener(message, {this, &DisablerView::hideUnlessLocked});
    hide();
}

void DisablerView::hideUnlessLocked() {
    if (!appModel->locked())
        hide();
}

} // namespace escape
