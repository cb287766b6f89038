/// The mediator of the screen that follows a completed level.
#pragma once

#include "escape/views/mediators/lobby/LobbyMenuView.h"

namespace escape {

class ILevelCompleteView : public virtual ILobbyStateView {};

class LevelCompleteView final : public LobbyMenuView, public virtual ILevelCompleteView {
public:
    LevelCompleteView() : LobbyMenuView(LobbyState::LEVEL_COMPLETE_MENU) {}

    void show() override;

private:
    void initView() override;

    Ref<IPanelUI> panel_;
};

} // namespace escape
