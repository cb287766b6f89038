/*
 * Plays the main theme while no level is current, and a click for each listed button message of
 * the menus, popups and alerts. The theme starts in init and starts over when the current level is
 * cleared. In between, AudioView pauses and resumes it as the music setting and the activity of
 * the application change.
 */
#include "escape/audio/LobbyAudioView.h"

#include "escape/views/mediators/LobbyViewMessages.h"
#include "escape/views/mediators/MainViewMessages.h"

namespace escape {

void LobbyAudioView::init() {
    using Menu = MainMenuViewMessage;
    using Selector = LevelSelectorViewMessage;
    using Complete = LevelCompleteViewMessage;

    AudioView::init();
    addMessageListener(AppModelMessage::APP_LEVEL_CHANGED, {this, &LobbyAudioView::onLevelChanged});
    clickOn({Menu::START_CLICKED, Menu::EXIT_CLICKED, Menu::RATE_CLICKED, Menu::FOLLOW_FB_CLICKED,
             Menu::FOLLOW_VK_CLICKED, Menu::LOGIN_CLICKED, Menu::LOGOUT_CLICKED, Menu::GAME_LIST_CLICKED,
             Menu::GAME_LIST_SINGLE_ITEM_CLICKED});
    clickOn({Selector::BACK_CLICKED, Selector::ITEM_CLICKED, Selector::REPLAY_CLICKED, Selector::SHARE_CLICKED,
             Selector::START_CLICKED, Selector::SHOW_ALERT});
    clickOn({GameListViewMessage::BACK_CLICKED, GameListViewMessage::ITEM_CLICKED});
    clickOn({InterstitialAdViewMessage::ITEM_CLICKED, InterstitialAdViewMessage::CLOSE_CLICKED});
    clickOn({Complete::CONTINUE_CLICKED, Complete::FB_CLICKED, Complete::VK_CLICKED});
    clickOn({AlertViewMessage::OK, AlertViewMessage::CANCEL, AlertViewMessage::CLOSE});
    playTheme(mainTheme);
}

// AudioView calls this when music is switched on or the application becomes active. Without the
// test, either would start the lobby theme over that of a running level.
void LobbyAudioView::resumeTheme() {
    if (!appModel->currentLevelId())
        AudioView::resumeTheme();
}

// Entering a level needs no action here, because playing the level's theme stops every other
// sound. Leaving it starts the lobby theme from the beginning, as playTheme resets the position.
void LobbyAudioView::onLevelChanged() {
    if (!appModel->currentLevelId())
        playTheme(mainTheme);
}

} // namespace escape
