/// The mediator of the pause menu, which the lobby draws over a level.
#pragma once

#include "escape/views/mediators/lobby/LobbyMenuView.h"

namespace escape {

class IPauseMenuView : public virtual ILobbyStateView {};

class PauseMenuView final : public LobbyMenuView, public virtual IPauseMenuView {
public:
    PauseMenuView() : LobbyMenuView(LobbyState::PAUSE_MENU) {}

private:
    void initView() override;
    void confirmExit();
};

} // namespace escape
