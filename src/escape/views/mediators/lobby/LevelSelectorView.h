/// The mediator of the level selector: a tap on a row makes that level current, and Start starts the current level.
#pragma once

#include "escape/views/mediators/lobby/LobbyMenuView.h"

namespace escape {

class ILevelSelectorUI;

class ILevelSelectorView : public virtual ILobbyStateView {};

class LevelSelectorView final : public LobbyMenuView, public virtual ILevelSelectorView {
public:
    LevelSelectorView() : LobbyMenuView(LobbyState::LEVEL_SELECT_MENU) {}

    void show() override;
    void hide() override;

private:
    void initView() override;
    void onLevelClicked(const IMessage& message);
    void confirmReplay();
    void explainStars();

    Ref<ILevelSelectorUI> panel_;
};

} // namespace escape
