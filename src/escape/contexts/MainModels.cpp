/// The main context's models, and the factories in which each side of them is filed.
#include "escape/contexts/MainContext.h"

#include "devkit/ads/IAdsModel.h"
#include "devkit/analytics/AnalyticsProxyModel.h"
#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/firebase/FireBaseModel.h"
#include "devkit/ga/GAModel.h"
#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/permission/PermissionCheckerModel.h"
#include "devkit/save/LocalCacheSaveModel.h"
#include "devkit/signIn/ISignInModel.h"
#include "devkit/social/SocialModel.h"
#include "escape/engine/config/AssetsQuality.h"
#include "escape/models/barCode/BarCodeModel.h"
#include "escape/models/cloud/CloudSyncModel.h"
#include "escape/models/commandsData/CommandDataListVo.h"
#include "escape/models/config/ads/AdsConfigModel.h"
#include "escape/models/config/engine/EngineConfigModel.h"
#include "escape/models/config/social/SocialConfigModel.h"
#include "escape/models/crossPromo/CrossPromoModel.h"
#include "escape/models/crossPromoShowcase/ShowcaseItemListModel.h"
#include "escape/models/interstitialAd/InterstitialAdModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/sounds/SoundModel.h"
#include "escape/models/user/IUserModel.h"
#include "escape/models/videoLimit/VideoLimitModel.h"

namespace escape {

/// What the loading screen and the main load need.
void MainContext::createFirstModels() {
    resources = createResourceModel<IMainResourceModel>();

    settingsModel = createSharedModel<ISettingsModel>();
    share<ISettingsModelImmutable>(settingsModel, {modelFactory, viewFactory, uiFactory});

    share<IGAModel>(createSharedModel<IGAModel>(), {modelFactory});

    stateModel = createModel<IStateModel>();
    share<IStateModelImmutable>(stateModel, {viewFactory}, "mainStateModel");
}

/// What the alert and the expansion file need.
void MainContext::shareMainResources() {
    // The lobby and each level later file their own bundle and texts under the second names.
    for (const char* name : {"inGameUIBundle", "assetsBundle"})
        share<IReelBundle>(resources->assetsBundle(), {viewFactory, uiFactory}, name);
    for (const char* name : {"inGameUILocale", "localeModel"})
        share<ILocaleModelImmutable>(resources->localeModel(), {viewFactory, uiFactory}, name);
    share<ILocaleModel>(resources->localeModel(), {factory}, "inGameUILocale");
    share<AssetsQuality>(settingsModel->assetsQuality(), {uiFactory});
    share<CommandDataListVo>(resources->commandDataListVo(), {factory, modelFactory, contextFactory});
    share<ILevelDataListModel>(resources->levelDataListModel(), {factory, contextFactory});
    share<ILevelDataListModelImmutable>(resources->levelDataListModel(), {viewFactory, uiFactory},
                                        "levelDataListModel");

    appModel = modelFactory->getInstance<IAppModel>();
    share<IAppModel>(appModel, {factory, contextFactory});
    share<IAppModelImmutable>(appModel, {viewFactory});

    share<IPermissionCheckerModel>(createModel<IPermissionCheckerModel>(), {modelFactory, uiFactory});
}

void MainContext::createSharedModels() {
    // Only now do its messages reach the table, whose commands need the models below.
    addModel(appModel);

    pauseModel = createSharedModel<IPauseModel>();
    share<IPauseModelImmutable>(pauseModel, {viewFactory});

    const auto engineConfig = createSharedModel<IEngineConfigModel>();
    share<IEngineConfigModelImmutable>(engineConfig, {viewFactory, uiFactory});

    createServiceModels();
    createPlayerModels();
    createPromotionModels();
}

/// The stores read the network monitor and the sign-in model, so those come first.
void MainContext::createServiceModels() {
    createSharedModel<IAnalyticsProxyModel>();
    createSharedModel<IFireBaseModel>();
    share<INetworkMonitorModelImmutable>(createSharedModel<INetworkMonitorModel>(),
                                         {modelFactory, viewFactory, uiFactory});
    share<ISignInModelImmutable>(createSharedModel<ISignInModel>(), {modelFactory, viewFactory, uiFactory});

    const auto localStore = adopt<ISaveModel>(modelFactory->getInstance<LocalCacheSaveModel>(), "localSaveModel");
    share<ISaveModel>(localStore, {contextFactory}, "localSaveModel");
    const auto remoteStore = createSharedModel<ISaveModel>("remoteSaveModel");
    share<CloudSyncModel>(adopt(make<CloudSyncModel>(remoteStore)), {contextFactory});

    share<ISocialModel>(createSharedModel<ISocialModel>(), {uiFactory});
    createSharedModel<IBarCodeModel>();
}

void MainContext::createPlayerModels() {
    for (const char* name : {"sfx", "music"})
        share<ISoundModelImmutable>(createSharedModel<ISoundModel>(name), {viewFactory, uiFactory}, name);
    share<ILevelProxyDataModelImmutable>(createSharedModel<ILevelProxyDataModel>(), {uiFactory});
    share<IUserModelImmutable>(createSharedModel<IUserModel>(), {viewFactory, uiFactory});
    share<IVideoLimitModelImmutable>(createSharedModel<IVideoLimitModel>(), {uiFactory});
}

void MainContext::createPromotionModels() {
    const auto adsConfig = createModel<IAdsConfigModel>();
    share<IAdsConfigModelImmutable>(adsConfig, {viewFactory, uiFactory});
    if (adsConfig->enabled())
        share<IAdsModel>(createSharedModel<IAdsModel>(), {viewFactory});

    share<ISocialConfigModelImmutable>(createSharedModel<ISocialConfigModel>(), {viewFactory, uiFactory});
    share<ICrossPromoModelImmutable>(createSharedModel<ICrossPromoModel>(), {viewFactory, uiFactory});

    const auto showcase = createSharedModel<IShowcaseItemListModel>();
    for (const char* name : {"", "showcaseItemListModel"})
        share<IShowcaseItemListModelImmutable>(showcase, {viewFactory, uiFactory}, name);

    const auto interstitial = createSharedModel<IInterstitialAdModel>();
    for (const char* name : {"", "interstitialAdModel"})
        share<IInterstitialAdModelImmutable>(interstitial, {viewFactory, uiFactory}, name);
}

} // namespace escape
