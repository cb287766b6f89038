/*
 * Gives the lobby's menus their shared wiring, from panel clicks to messages and from model
 * changes to refreshes, and turns the text keys of their alerts into localized texts.
 */
#include "escape/views/mediators/lobby/LobbyMenuView.h"

namespace escape {

void LobbyMenuView::leadTo(LobbyState state, const Ref<IPanelUI>& ui, Enum heard, Enum sent) {
    ui->addMessageListener(heard, {this, [this, sent, state] { bubbleMessage(sent, lobbyStateData(state)); }});
}

void LobbyMenuView::updateOn(const Ref<IPanelUI>& ui, std::initializer_list<Enum> changes) {
    for (const Enum change : changes)
        addMessageListener(change, {ui.get(), &IPanelUI::update});
}

void LobbyMenuView::sendAlert(Enum sent, const Alert& alert) {
    // The texts are looked up at the moment of sending, so the alert carries them as they stand in
    // the locale then and does not follow a later change.
    const AlertVoBuilder localized{.title = localeModel->get(alert.title),
                                   .text = localeModel->get(alert.text),
                                   .okLabel = localeModel->get(alert.okLabel),
                                   .okCommand = alert.okCommand};
    bubbleMessage(sent, Record{{"vo", localized.build()}});
}

void LobbyMenuView::offerAlert(Enum sent, const Alert& alert) {
    if (inOwnState() && !alertIsOpen())
        sendAlert(sent, alert);
}

} // namespace escape
