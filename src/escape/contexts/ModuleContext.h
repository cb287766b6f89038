/// The base of the lobby and game contexts. Whatever is injected into one is handed on to its commands, so its fields
/// are the list of what those can take from the application.
#pragma once

#include "devkit/ads/IAdsModel.h"
#include "devkit/analytics/AnalyticsProxyModel.h"
#include "devkit/firebase/FireBaseModel.h"
#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/save/ISaveModel.h"
#include "devkit/signIn/ISignInModel.h"
#include "devkit/social/SocialModel.h"
#include "escape/contexts/AbstractAppContext.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/barCode/BarCodeModel.h"
#include "escape/models/cloud/CloudSyncModel.h"
#include "escape/models/config/engine/EngineConfigModel.h"
#include "escape/models/config/social/SocialConfigModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/models/pause/PauseModel.h"
#include "escape/models/resources/IResourceModels.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/sounds/SoundModel.h"
#include "escape/models/user/IUserModel.h"
#include "escape/models/videoLimit/VideoLimitModel.h"

namespace escape {

class ModuleContext : public AbstractAppContext, public virtual IModuleContext {
public:
    void init() override;

protected:
    virtual void resourcesLoaded() = 0;
    virtual void loadFailed(const std::string& reason) = 0;

    /// The rows that a context has even while it loads.
    void mapAlertCommands();
    /// Screens and their components created from here on take this bundle and these texts for their own.
    void shareResources(const IContextResourceModel& resources);
    void createStateModel(std::string_view nameForScreens);

    Autowired<std::string> obbBaseAssetsPath{this, "obbBaseAssetsPath", Optional};
    Autowired<IAppModel> appModel{this};
    /// The texts of the alerts that every context may show.
    Autowired<ILocaleModel> inGameUILocale{this, "inGameUILocale"};
    Autowired<IPauseModel> pauseModel{this};
    Autowired<IEngineConfigModel> engineConfig{this};
    Autowired<ISettingsModel> settingsModel{this};
    Autowired<ISoundModel> musicModel{this, "music"};
    Autowired<ISoundModel> sfxModel{this, "sfx"};
    Autowired<IUserModel> userModel{this};
    Autowired<IVideoLimitModel> videoLimitModel{this};
    Autowired<ILevelProxyDataModel> levelProxyDataModel{this};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel"};
    Autowired<ISaveModel> remoteSaveModel{this, "remoteSaveModel"};
    Autowired<CloudSyncModel> cloudSyncModel{this};
    Autowired<ISignInModel> signInModel{this};
    Autowired<INetworkMonitorModel> networkMonitorModel{this};
    Autowired<IAnalyticsProxyModel> analyticsProxyModel{this};
    Autowired<IFireBaseModel> fireBaseModel{this};
    Autowired<ISocialModel> socialModel{this};
    Autowired<ISocialConfigModel> socialConfig{this};
    Autowired<IBarCodeModel> barCodeModel{this};
    Autowired<IAdsModel> adsModel{this, Optional};
};

} // namespace escape
