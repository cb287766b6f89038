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
    /// The panel steps aside while the confirmation of leaving is up, and comes back when it is declined.
    void checkState() override;
    void confirmExit();
};

} // namespace escape
