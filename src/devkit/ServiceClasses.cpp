/*
 * Enters the service interfaces and their implementations in the class registry, package by
 * package. Some packages, such as ads, save and signIn, hold several implementations of one
 * interface, for a desktop and for phones. All of them are registered side by side, and nothing
 * here chooses between them.
 */
#include "devkit/ads/MobrixAdmobAdsModel.h"
#include "devkit/analytics/AnalyticsProxyModel.h"
#include "devkit/assets/video/MobrixNativeVideoPlayer.h"
#include "devkit/assets/video/VideoPlayer.h"
#include "devkit/firebase/FireBaseModel.h"
#include "devkit/ga/GAModel.h"
#include "devkit/obb/ObbModel.h"
#include "devkit/save/LocalCacheSaveModel.h"
#include "devkit/save/RemoteSaveModels.h"
#include "devkit/signIn/PhoneSignInModels.h"
#include "devkit/social/SocialModel.h"

namespace devkit {

void registerServiceClasses(ClassRegistry& registry) {
    // Asking for the same name twice, as for save and signIn, adds to one package name: the
    // interfaces go in first and the implementations follow in a second call.
    const auto package = [&](const std::string& name) { return registry.package("com.tesmarin.devkit." + name); };
    package("ads").add<IAdsModel, DesktopAdsModel, MobrixAdmobAdsModel>();
    package("analytics").add<IAnalyticsProxyModel, KestromProxyModel>();
    package("assets.video").add<IVideoPlayer, VideoPlayer, MobrixNativeVideoPlayer>();
    package("firebase").add<IFireBaseModel, FireBaseModel>();
    package("ga").add<IGAModel, GAModel>();
    package("network").add<INetworkMonitorModelImmutable, INetworkMonitorModel, NetworkMonitorModel>();
    package("obb").add<IObbModelImmutable, IObbModel, ObbModel>();
    package("permission").add<IPermissionCheckerModelImmutable, IPermissionCheckerModel, PermissionCheckerModel>();
    package("save").add<ISaveModelImmutable, ISaveModel, LocalCacheSaveModel>();
    package("save").add<DesktopSaveModel, MobrixGoogleSaveModel, DaltrixICloudSaveModel>();
    package("signIn").add<ISignInModelImmutable, ISignInModel>();
    package("signIn").add<DesktopSignInModel, MobrixGoogleSignInModel, DaltrixICloudSignInModel>();
    package("social").add<ISocialModel, MobrixSocialModel>();
}

} // namespace devkit
