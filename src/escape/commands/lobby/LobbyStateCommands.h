/// Moving between the lobby's menus.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/pause/PauseModel.h"
#include "escape/models/state/StateModel.h"

namespace escape {

class ChangeLobbyStateCommand final : public AbstractAppCommand {
public:
    void execute() override { stateModel->setCurrentState(state.isSet() ? *state : getStateByName(*stateName)); }

private:
    Autowired<IStateModel> stateModel{this};
    Autowired<LobbyState> state{this, "state", Optional};
    Autowired<std::string> stateName{this, "stateName"};
};

/// Shows the pause menu for as long as the game is paused.
class SetLobbyPauseStateCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IPauseModel> pauseModel{this};
    Autowired<IStateModel> stateModel{this};
};

} // namespace escape
