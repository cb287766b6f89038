/*
 * Fills the class registry with the models used outside a level, each as two interfaces and the
 * class behind them. The calls only make names known; no model is created here. FactoriesConfig
 * can then find the types that a configuration file names, and throws for one that is not
 * registered.
 */
#include "escape/models/MetaClasses.h"

#include "escape/models/config/ads/AdsConfigModel.h"
#include "escape/models/config/social/SocialConfigModel.h"
#include "escape/models/crossPromo/CrossPromoModel.h"
#include "escape/models/crossPromoShowcase/ShowcaseItemListModel.h"
#include "escape/models/interstitialAd/InterstitialAdModel.h"
#include "escape/models/levelsData/LevelDataListModel.h"
#include "escape/models/levelsData/LevelDataModel.h"
#include "escape/models/settings/SettingsModel.h"
#include "escape/models/sounds/SoundModel.h"
#include "escape/models/user/UserModel.h"
#include "escape/models/videoLimit/VideoLimitModel.h"

namespace escape {

void registerMetaModelClasses(ClassRegistry& registry) {
    // The registry is captured by reference, and the lambda does not outlive this call. A dot
    // inside the argument makes a deeper package, as in "config.ads".
    const auto models = [&](const std::string& name) { return registry.package("com.quorvane.escape.models." + name); };

    models("user").add<IUserModelImmutable, IUserModel, UserModel>();
    models("settings").add<ISettingsModelImmutable, ISettingsModel, SettingsModel>();
    models("sounds").add<ISoundModelImmutable, ISoundModel, SoundModel>();
    models("videoLimit").add<IVideoLimitModelImmutable, IVideoLimitModel, VideoLimitModel>();
    models("config.ads").add<IAdsConfigModelImmutable, IAdsConfigModel, AdsConfigModel>();
    models("config.social").add<ISocialConfigModelImmutable, ISocialConfigModel, SocialConfigModel>();
    // Two models go into the same package through separate calls, as they do for crossPromo and
    // crossPromoShowcase below.
    models("levelsData").add<ILevelDataModelImmutable, ILevelDataModel, LevelDataModel>();
    models("levelsData").add<ILevelDataListModelImmutable, ILevelDataListModel, LevelDataListModel>();
    models("interstitialAd").add<IInterstitialAdModelImmutable, IInterstitialAdModel, InterstitialAdModel>();
    models("crossPromo").add<ICrossPromoGameModelImmutable, ICrossPromoGameModel, CrossPromoGameModel>();
    models("crossPromo").add<ICrossPromoModelImmutable, ICrossPromoModel, CrossPromoModel>();
    models("crossPromoShowcase").add<IShowcaseItemModelImmutable, IShowcaseItemModel, ShowcaseItemModel>();
    models("crossPromoShowcase").add<IShowcaseItemListModelImmutable, IShowcaseItemListModel, ShowcaseItemListModel>();
}

} // namespace escape
