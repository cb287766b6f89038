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
    // The full interface goes to the commands and contexts, while models, screens and components
    // are given the immutable side of the same instance.
    settingsModel = addShared<ISettingsModel, ISettingsModelImmutable>({modelFactory, viewFactory, uiFactory});
    createGAModel();
    createStateModel();
}

void MainContext::createGAModel() {
    // The model is its own read side here, so other models receive the full interface.
    addShared<IGAModel, IGAModel>({modelFactory});
}

/// The lobby and each level have a state of their own, so this one is not filed for them.
void MainContext::createStateModel() {
    // Created and filed now, but not yet added as a child: createModels does that, after the
    // models that are to receive messages before it.
    stateModel = modelFactory->getInstance<IStateModel>();
    share<IStateModel>(stateModel, {factory});
    // The name keeps this state apart from the one that a lobby or level files for its own screens
    // through createStateModel.
    share<IStateModelImmutable>(stateModel, {viewFactory}, "mainStateModel");
}

/// What the alert needs.
void MainContext::shareMainResources() {
    // The lobby and each level later file their own bundle and texts under the second names.
    for (const char* name : {"inGameUIBundle", "assetsBundle"})
        share<IReelBundle>(resources->assetsBundle(), {viewFactory, uiFactory}, name);
    for (const char* name : {"inGameUILocale", "localeModel"})
        share<ILocaleModelImmutable>(resources->localeModel(), {viewFactory, uiFactory}, name);
    // The writable side goes to the contexts as well, because ModuleContext takes it under this
    // name for the common alerts.
    share<ILocaleModel>(resources->localeModel(), {factory, contextFactory}, "inGameUILocale");
    share<AssetsQuality>(settingsModel->assetsQuality(), {uiFactory});
    share<CommandDataListVo>(resources->commandDataListVo(), {factory, modelFactory, contextFactory});
    share<ILevelDataListModel>(resources->levelDataListModel(), {factory, contextFactory});
    share<ILevelDataListModelImmutable>(resources->levelDataListModel(), {viewFactory, uiFactory},
                                        "levelDataListModel");

    // Filed early so that commands can take it, but added as a child only in createModels. Until
    // then it is outside the order in which messages are forwarded.
    appModel = createShared<IAppModel>();
    share<IAppModelImmutable>(appModel, {viewFactory});
}

void MainContext::createPermissionCheckerModel() {
    // Filed before the choice between the expansion file and the direct start, so models made on
    // either path can take it. Commands and contexts are not given it.
    share<IPermissionCheckerModel>(createModel<IPermissionCheckerModel>(), {modelFactory, uiFactory});
}

void MainContext::createAnalyticsProxyModel() {
    // No read side is filed, so this model is there for commands and contexts, not for screens.
    addModel(createShared<IAnalyticsProxyModel>());
}

/// A message that is forwarded to the models reaches them in this order.
void MainContext::createModels() {
    // The monitor comes first because later models read it through modelFactory.
    createNetworkMonitor();
    // The engine configuration is filed but not added as a child, so it has no place in the
    // forwarding order.
    share<IEngineConfigModelImmutable>(createShared<IEngineConfigModel>(), {viewFactory, uiFactory});

    // Just the immutable side of this configuration is filed, and the model joins the children
    // further down, after the ads and pause models. They therefore receive a forwarded message
    // before it does.
    const auto adsConfig = modelFactory->getInstance<IAdsConfigModel>();
    share<IAdsConfigModelImmutable>(adsConfig, {viewFactory, uiFactory});
    // With ads disabled no IAdsModel is filed at all. This is why the field in ModuleContext is
    // optional, and whoever takes the model has to allow for its absence.
    if (adsConfig->enabled())
        addShared<IAdsModel, IAdsModel>({viewFactory});
    pauseModel = addShared<IPauseModel, IPauseModelImmutable>({viewFactory});
    addModel(adsConfig);
    addShared<ISocialConfigModel, ISocialConfigModelImmutable>({viewFactory, uiFactory});

    // Only from here on do the application's and the state's messages reach the table.
    addModel(appModel);
    // The type is the same for both, so the name alone tells them apart. ModuleContext asks for
    // exactly these two names.
    for (const char* name : {"sfx", "music"})
        addShared<ISoundModel, ISoundModelImmutable>({viewFactory, uiFactory}, name);
    addShared<ILevelProxyDataModel, ILevelProxyDataModelImmutable>({uiFactory});
    // Added after the application, sound and level proxy models, which therefore see a forwarded
    // message first.
    addModel(stateModel);

    addShared<IUserModel, IUserModelImmutable>({viewFactory, uiFactory});
    addShared<IVideoLimitModel, IVideoLimitModelImmutable>({uiFactory});
    addShared<ISocialModel, ISocialModel>({uiFactory});
    // modelFactory is among the readers for the sake of the remote store, so this line has to stay
    // above createStores.
    addShared<ISignInModel, ISignInModelImmutable>({modelFactory, viewFactory, uiFactory});
    createStores();
    createPromotionModels();
    addModel(createShared<IBarCodeModel>());
    addModel(createShared<IFireBaseModel>());
}

void MainContext::createNetworkMonitor() {
    addShared<INetworkMonitorModel, INetworkMonitorModelImmutable>({modelFactory, viewFactory, uiFactory});
}

/// The remote store reads the network monitor and the sign-in model, which must exist by now.
void MainContext::createStores() {
    // The local store is requested by its class, because a plain ISaveModel from modelFactory is
    // the remote store, as the request below shows. Both are filed as ISaveModel and differ by
    // name.
    const auto localStore = adopt<ISaveModel>(modelFactory->getInstance<LocalCacheSaveModel>(), "localSaveModel");
    share<ISaveModel>(localStore, {contextFactory}, "localSaveModel");

    const auto remoteStore = createShared<ISaveModel>("remoteSaveModel");
    addModel(remoteStore);
    // Built by hand around the very instance filed as "remoteSaveModel", so the synchronisation
    // and the commands work on one store.
    share<CloudSyncModel>(adopt(make<CloudSyncModel>(remoteStore)), {contextFactory});
}

void MainContext::createPromotionModels() {
    addShared<ICrossPromoModel, ICrossPromoModelImmutable>({viewFactory, uiFactory});

    const auto showcase = addShared<IShowcaseItemListModel, IShowcaseItemListModelImmutable>({viewFactory, uiFactory});
    // The same instance is filed again under a name, so readers that ask with or without it share
    // one model. The promotion below is treated alike.
    share<IShowcaseItemListModelImmutable>(showcase, {viewFactory, uiFactory}, "showcaseItemListModel");

    const auto promotion = addShared<IInterstitialAdModel, IInterstitialAdModelImmutable>({viewFactory, uiFactory});
    share<IInterstitialAdModelImmutable>(promotion, {viewFactory, uiFactory}, "interstitialAdModel");
}

} // namespace escape
