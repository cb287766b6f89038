/// The mediators of the game list and of our own full-screen promotion.
#pragma once

#include "escape/views/mediators/lobby/LobbyMenuView.h"

namespace escape {

class IGameListView : public virtual ILobbyStateView {};

class GameListView final : public LobbyMenuView, public virtual IGameListView {
public:
    GameListView() : LobbyMenuView(LobbyState::GAME_LIST_MENU) {}

    void show() override;

private:
    void initView() override;

    Ref<IPanelUI> panel_;
};

class IInterstitialAdView : public virtual ILobbyView {};

class InterstitialAdView final : public LobbyView, public virtual IInterstitialAdView {
public:
    void show() override;

private:
    void initView() override;
    void close();

    Ref<IPanelUI> panel_;
};

} // namespace escape
