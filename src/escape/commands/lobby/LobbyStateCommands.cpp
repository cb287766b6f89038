#include "escape/commands/lobby/LobbyStateCommands.h"

namespace escape {

void SetLobbyPauseStateCommand::execute() {
    if (pauseModel->paused())
        stateModel->setCurrentState(LobbyState::PAUSE_MENU);
    else if (stateModel->currentState() == LobbyState::PAUSE_MENU) // Continue has already chosen another menu
        stateModel->setCurrentState(stateModel->prevState());
}

} // namespace escape
