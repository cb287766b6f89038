/*
 * Connects the main menu's panel with the lobby: settings, sign-in and social buttons are passed
 * straight on, while Start, Exit and the game list need data or a decision first. Changes in the
 * sign-in state, the locale and the sound refresh the panel.
 */
#include "escape/views/mediators/lobby/MainMenuView.h"

#include "escape/commands/common/ExitCommands.h"
#include "escape/views/ui/mainMenu/MainMenuUI.h"
#include "escape/views/ui/promotion/PromotionPictures.h"

namespace escape {

void MainMenuView::initView() {
    LobbyMenuView::initView();
    const auto menu = addUI<IMainMenuUI>();
    connectSettings<MainMenuViewMessage>(menu);
    menu->addMessageListener(MainMenuUIMessage::START_CLICKED, {this, &MainMenuView::start});
    menu->addMessageListener(MainMenuUIMessage::EXIT_CLICKED, {this, &MainMenuView::confirmExit});
    menu->addMessageListener(MainMenuUIMessage::GAME_LIST_CLICKED, {this, &MainMenuView::showMoreGames});
    relay(menu, MainMenuUIMessage::RATE_CLICKED, MainMenuViewMessage::RATE_CLICKED);
    relay(menu, MainMenuUIMessage::FOLLOW_FB_CLICKED, MainMenuViewMessage::FOLLOW_FB_CLICKED);
    relay(menu, MainMenuUIMessage::FOLLOW_VK_CLICKED, MainMenuViewMessage::FOLLOW_VK_CLICKED);
    relay(menu, MainMenuUIMessage::LOGIN_CLICKED, MainMenuViewMessage::LOGIN_CLICKED);
    relay(menu, MainMenuUIMessage::LOGOUT_CLICKED, MainMenuViewMessage::LOGOUT_CLICKED);
    updateOn(menu, {SignInModelMessage::SIGN_IN_FAIL, SignInModelMessage::SIGN_IN_SUCCESS,
                    SignInModelMessage::SIGN_OUT_SUCCESS, SignInModelMessage::SIGN_IN_STARTED,
                    SignInModelMessage::SIGN_OUT_STARTED});
    // This view does not refresh the panel on show, so its first contents are set here and later
    // ones come through the listeners above.
    menu->update();
    updateUIContainer();
    checkState();
}

void MainMenuView::checkState() {
    // Start leads to the level selector's state. With skipLevelSelector set, that state has to
    // keep this menu up, or it would vanish on the way to the level.
    showIf(inOwnState() || (skipLevelSelector && stateModel->currentState() == LobbyState::LEVEL_SELECT_MENU));
}

/// The id serves a game without a level selector, which starts that level at once.
void MainMenuView::start() {
    bubbleMessage(MainMenuViewMessage::START_CLICKED,
                  lobbyStateData(LobbyState::LEVEL_SELECT_MENU).set("id", "level_0"));
}

void MainMenuView::confirmExit() {
    // The exit itself is left to the command carried by the alert, which is not sent while another
    // one is open.
    offerAlert(MainMenuViewMessage::EXIT_CLICKED,
               {"alert_exit_game_title", "alert_exit_game_text", "alert_exit_game_btn", classOf<ExitGameCommand>});
}

void MainMenuView::showMoreGames() {
    // Several games open the list, a single one skips it and is sent at once with its store URL
    // and id, and with none the click has no effect.
    if (showcaseItemListModel->hasSeveralItems()) {
        bubbleMessage(MainMenuViewMessage::GAME_LIST_CLICKED, lobbyStateData(LobbyState::GAME_LIST_MENU));
    } else if (showcaseItemListModel->hasItems()) {
        const auto game = showcaseItemListModel->singleShowcaseItemModel();
        bubbleMessage(MainMenuViewMessage::GAME_LIST_SINGLE_ITEM_CLICKED,
                      promotedGameData(game->storeURL(), game->gameId()));
    }
}

} // namespace escape
