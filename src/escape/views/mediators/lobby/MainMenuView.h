/// The mediator of the main menu.
#pragma once

#include "escape/models/crossPromoShowcase/ShowcaseItemListModel.h"
#include "escape/views/mediators/lobby/LobbyMenuView.h"

namespace escape {

class IMainMenuView : public virtual ILobbyStateView {};

class MainMenuView final : public LobbyMenuView, public virtual IMainMenuView {
public:
    MainMenuView() : LobbyMenuView(LobbyState::MAIN_MENU) {}

private:
    void initView() override;
    // Replaces the base's rule, under which a menu shows only in its own state.
    void checkState() override;
    void start();
    void confirmExit();
    void showMoreGames();

    // Optional, so a game need not provide it. When true, the menu also stays up in the level
    // selector's state.
    Autowired<bool> skipLevelSelector{this, "skipLevelSelector", Optional};
    // Its number of items decides what showMoreGames sends.
    Autowired<IShowcaseItemListModelImmutable> showcaseItemListModel{this};
};

} // namespace escape
