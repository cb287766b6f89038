/// The lobby's first screen. Which controls it offers depends on the configuration, the platform and the services.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/signIn/ISignInModel.h"
#include "escape/models/config/social/SocialConfigModel.h"
#include "escape/models/crossPromoShowcase/ShowcaseItemListModel.h"
#include "escape/views/ui/settingsMenu/SettingsMenuPanelUI.h"

namespace escape {

LARKMONT_ENUM(MainMenuUIMessage, START_CLICKED, EXIT_CLICKED, RATE_CLICKED, FOLLOW_FB_CLICKED, FOLLOW_VK_CLICKED,
              LOGIN_CLICKED, LOGOUT_CLICKED, GAME_LIST_CLICKED);

class IMainMenuUI : public virtual ISettingsMenuPanelUI {};

/// Beyond the settings, its movie needs only "startBtn", "exitBtn" and "screenFrame".
class MainMenuUI final : public SettingsMenuPanelUI, public virtual IMainMenuUI {
public:
    MainMenuUI() : SettingsMenuPanelUI("main_menu") {}

    void update() override;

private:
    void initUIComponents() override;
    void localize() override;
    void bindStartAndExit();
    void bindSocialControls();
    void showSignIn(const Ref<IButtonUI>& button, bool offered) const;

    Autowired<bool> mainMenuExitButtonDisabled{this, "mainMenuExitButtonDisabled"};
    Autowired<ISignInModelImmutable> signInModel{this};
    Autowired<ISocialConfigModelImmutable> socialConfig{this};
    Autowired<IShowcaseItemListModelImmutable> showcaseItemListModel{this};
    Autowired<INetworkMonitorModelImmutable> networkMonitorModel{this};
    Autowired<std::string> apkVersion{this, "apkVersion"};

    Ref<ILabelUI> versionLbl_;
    Ref<IButtonUI> loginBtn_;
    Ref<IButtonUI> logoutBtn_;
    Ref<IButtonUI> gameListBtn_;
};

} // namespace escape
