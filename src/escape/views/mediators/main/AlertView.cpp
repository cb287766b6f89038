/*
 * Shows the alert held by the alert model and sends the player's answer back as messages; the
 * model's own messages, not the buttons, show and hide it.
 */
#include "escape/views/mediators/main/AlertView.h"

namespace escape {

void AlertView::initView() {
    MainView::initView();
    ui_ = addUI<IAlertUI>();
    ui_->addMessageListener(AlertUIMessage::OK_CLICKED, {this, [this] { answer(AlertViewMessage::OK); }});
    ui_->addMessageListener(AlertUIMessage::CANCEL_CLICKED, {this, [this] { answer(AlertViewMessage::CANCEL); }});
    ui_->addMessageListener(AlertUIMessage::CLOSE_CLICKED, {this, &AlertView::dismiss});
    updateUIContainer();

    addMessageListener(AlertModelMessage::ALERT_SHOWN, {this, &AlertView::showAlert});
    addMessageListener(AlertModelMessage::ALERT_HIDDEN, {this, &AlertView::hide});
    hide();
}

void AlertView::showAlert() {
    const auto alert = alertModel->alertVo();
    // One panel serves every alert, so it is reset before the new texts go in.
    ui_->reset();
    ui_->setTitle(alert->title());
    ui_->setText(alert->text());
    ui_->setOkLabel(alert->okLabel());
    ui_->setCancelLabel(alert->cancelLabel());
    ui_->update();
    show();
}

void AlertView::answer(AlertViewMessage choice) {
    bubbleMessage(choice);
    // Handling the choice can dispose of this view before the call returns, and then no CLOSE is
    // sent.
    if (!isDisposed())
        bubbleMessage(AlertViewMessage::CLOSE);
}

void AlertView::dismiss() {
    // Closing sends neither OK nor CANCEL.
    if (alertModel->isShown())
        bubbleMessage(AlertViewMessage::CLOSE);
}

} // namespace escape
