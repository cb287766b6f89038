/*
 * Derives the state from the current level id: GAME when one is set, LOBBY when none is. PRELOADER
 * can be entered from LOBBY alone.
 */
#include "escape/commands/main/MainStateCommands.h"

namespace escape {

void SetLobbyOrGameStateCommand::execute() {
    stateModel->setCurrentState(appModel->currentLevelId() ? MainState::GAME : MainState::LOBBY);
}

void SetPreloaderStateCommand::execute() {
    if (stateModel->currentState() != MainState::LOBBY)
        return logcmd("Cannot change state: preloader state can be switched, if current state is lobby state");
    stateModel->setCurrentState(MainState::PRELOADER);
}

} // namespace escape
