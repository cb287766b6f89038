/*
 * Binds the main menu's controls to messages and decides which of them are seen. What depends on
 * configuration is settled once, in initUIComponents(), while sign-in and the game list follow
 * changing state and are decided again at each update(). A control whose layer the movie lacks
 * leaves its field null, and later steps test for that.
 */
#include "escape/views/ui/mainMenu/MainMenuUI.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/utils/TextTemplate.h"

namespace escape {

void MainMenuUI::update() {
    SettingsMenuPanelUI::update();
    const bool mobile = PlatformUtils::isMobile();
    // On a mobile platform one of the two is offered at a time: login while signed out, logout
    // while signed in. forceShowAllUI adds login elsewhere, still subject to the conditions in
    // showSignIn().
    showSignIn(loginBtn_, (mobile && !signInModel->signedIn()) || settingsModel->forceShowAllUI());
    showSignIn(logoutBtn_, mobile && signInModel->signedIn());
    if (gameListBtn_)
        gameListBtn_->setVisible(networkMonitorModel->online() && showcaseItemListModel->hasItems());
}

void MainMenuUI::initUIComponents() {
    SettingsMenuPanelUI::initUIComponents();
    bindStartAndExit();
    bindSocialControls();
    if (hasLayer("apkVersionLbl"))
        versionLbl_ = bindLabel("apkVersionLbl");
    if (hasLayer("loginBtn"))
        loginBtn_ = bindTextButton("loginBtn", MainMenuUIMessage::LOGIN_CLICKED, "main_menu_loginBtn");
    if (hasLayer("logoutBtn"))
        logoutBtn_ = bindTextButton("logoutBtn", MainMenuUIMessage::LOGOUT_CLICKED, "main_menu_logoutBtn");
    if (hasLayer("gameListBtn"))
        gameListBtn_ = bindButton("gameListBtn", MainMenuUIMessage::GAME_LIST_CLICKED);
    container()->layer("screenFrame")->setTouchable(false);
}

void MainMenuUI::localize() {
    SettingsMenuPanelUI::localize();
    // The label was bound without a text key because its text is a template, filled in again here
    // whenever the texts are set.
    if (versionLbl_)
        versionLbl_->setLabel(fillIn(localeModel->get("apk_version_lbl"), "apkVersion", *apkVersion));
}

// When the exit button is disabled, the start button moves to just above its place: with exit at
// 500 and a start button 80 high, start goes to 420. The exit layer is still needed then, both for
// its position and because the button is bound anyway and merely hidden.
void MainMenuUI::bindStartAndExit() {
    // The layer moves before it is a button, whose position is that of its middle.
    if (const auto start = container()->layer("startBtn"); mainMenuExitButtonDisabled)
        start->setY(container()->layer("exitBtn")->y() - start->height());
    bindTextButton("startBtn", MainMenuUIMessage::START_CLICKED, "main_menu_startBtn");

    const auto exit = bindTextButton("exitBtn", MainMenuUIMessage::EXIT_CLICKED, "main_menu_exitBtn");
    exit->bindBackKey(BackKeyPriority::screen);
    exit->setVisible(!mainMenuExitButtonDisabled);
}

void MainMenuUI::bindSocialControls() {
    const auto caption = [&](const std::string& layer, bool shown) {
        // The layer's name makes the text key: "rateLbl" reads "main_menu_rateLbl".
        if (hasLayer(layer))
            bindLabel(layer, "main_menu_" + layer)->setVisible(shown);
    };
    const auto button = [&](std::string_view layer, MainMenuUIMessage clicked, bool shown) {
        if (hasLayer(layer))
            bindButton(layer, clicked)->setVisible(shown);
    };

    const bool inStore = socialConfig->marketURL().has_value();
    caption("rateLbl", inStore);
    button("rateBtn", MainMenuUIMessage::RATE_CLICKED, inStore);
    caption("followLbl", socialConfig->vkEnabled() || socialConfig->fbEnabled() || settingsModel->forceShowAllUI());
    button("followFbBtn", MainMenuUIMessage::FOLLOW_FB_CLICKED, socialConfig->fbEnabled());
    button("followVkBtn", MainMenuUIMessage::FOLLOW_VK_CLICKED, socialConfig->vkEnabled());
}

void MainMenuUI::showSignIn(const Ref<IButtonUI>& button, bool offered) const {
    if (!button)
        return;
    // These conditions outrank the caller's wish, so even a forced login button stays hidden on
    // iOS or with sign-in turned off.
    button->setVisible(offered && signInModel->enabled() && !PlatformUtils::isIOS());
    button->setEnabled(!loginBtn_ || !signInModel->isPending());
    button->assets()->setAlpha(button->enabled() ? 1 : 0.5);
}

} // namespace escape
