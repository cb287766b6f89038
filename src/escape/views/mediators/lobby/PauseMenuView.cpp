/*
 * Shows the pause menu in its lobby state, steps aside while an alert is open, and asks before the
 * level is left.
 */
#include "escape/views/mediators/lobby/PauseMenuView.h"

#include "escape/commands/common/ExitCommands.h"
#include "escape/views/ui/pauseMenu/PauseMenuUI.h"

namespace escape {

void PauseMenuView::initView() {
    LobbyMenuView::initView();
    const auto menu = addUI<IPauseMenuUI>();
    leadTo(LobbyState::LEVEL_SELECT_MENU, menu, PauseMenuUIMessage::CONTINUE_CLICKED,
           PauseMenuViewMessage::CONTINUE_CLICKED);
    menu->addMessageListener(PauseMenuUIMessage::EXIT_CLICKED, {this, &PauseMenuView::confirmExit});
    connectSettings<PauseMenuViewMessage>(menu);
    // An alert can open or close without a change of the lobby's state, so these two messages have
    // to trigger the check as well.
    addMessageListener(AlertModelMessage::ALERT_SHOWN, {this, &PauseMenuView::checkState});
    addMessageListener(AlertModelMessage::ALERT_HIDDEN, {this, &PauseMenuView::checkState});
    updateUIContainer();
    checkState();
}

void PauseMenuView::checkState() {
    showIf(inOwnState() && !alertIsOpen());
}

void PauseMenuView::confirmExit() {
    // Needs no test as in offerAlert, since checkState shows the panel under the same two
    // conditions.
    sendAlert(PauseMenuViewMessage::EXIT_CLICKED, {"alert_exit_level_title", "alert_exit_level_text",
                                                   "alert_exit_level_btn", classOf<ExitLevelFromLobbyProxyCommand>});
}

} // namespace escape
