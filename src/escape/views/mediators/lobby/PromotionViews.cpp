/*
 * Wires two promotional panels to the lobby. The game list follows the lobby's state like any
 * menu, whereas the full-screen promotion appears on a message from its model and hides itself
 * when closed. Both refresh their panel on each showing.
 */
#include "escape/views/mediators/lobby/PromotionViews.h"

#include "escape/models/appState/AppModel.h"
#include "escape/views/mediators/LobbyViewMessages.h"
#include "escape/views/ui/promotion/GameListUI.h"
#include "escape/views/ui/promotion/InterstitialAdUI.h"

namespace escape {

void GameListView::show() {
    LobbyMenuView::show();
    panel_->update();
}

void GameListView::initView() {
    LobbyMenuView::initView();
    panel_ = addUI<IGameListUI>();
    relay(panel_, GameListUIMessage::ITEM_CLICKED, GameListViewMessage::ITEM_CLICKED);
    leadTo(LobbyState::MAIN_MENU, panel_, GameListUIMessage::BACK_CLICKED, GameListViewMessage::BACK_CLICKED);
    // Refreshes the list while it is already on screen, which show alone would not do.
    updateOn(panel_, {AppModelMessage::APP_UPDATE});
    updateUIContainer();
    checkState();
}

void InterstitialAdView::show() {
    LobbyView::show();
    panel_->update();
}

void InterstitialAdView::initView() {
    LobbyView::initView();
    panel_ = addUI<IInterstitialAdUI>();
    relay(panel_, InterstitialAdUIMessage::DOWNLOAD_BUTTON_CLICKED, InterstitialAdViewMessage::ITEM_CLICKED);
    panel_->addMessageListener(InterstitialAdUIMessage::CLOSE_CLICKED, {this, &InterstitialAdView::close});
    addMessageListener(InterstitialAdModelMessage::SHOW_INTERSTITIAL, {this, &InterstitialAdView::show});
    addMessageListener(LocaleModelMessage::LOCALE_CHANGED, {panel_.get(), &IPanelUI::update});
    // No lobby state governs this view here, so it starts hidden and waits for SHOW_INTERSTITIAL.
    hide();
}

void InterstitialAdView::close() {
    // Listeners learn of the closing before the panel goes.
    bubbleMessage(InterstitialAdViewMessage::CLOSE_CLICKED);
    hide();
}

} // namespace escape
