/// Advertisements on a phone.
#pragma once

#include "devkit/ads/IAdsModel.h"
#include "devkit/network/NetworkMonitorModel.h"
#include "platform/display/Stage.h"
#include "platform/services/AdNetwork.h"

namespace devkit {

// A declaration is enough here, as the header holds the strip just through a Ref; code that calls
// its members needs the full definition.
class BannerStrip;

// Keeps its own flags for what is showing, so the state getters defined here answer from members
// and do not ask the ad network.
class MobrixAdmobAdsModel final : public AbstractModel, public virtual IAdsModel {
public:
    void init() override;
    void dispose() override;

    IAdsModel& showBanner() override;
    IAdsModel& hideBanner() override;
    IAdsModel& showInterstitial() override;
    IAdsModel& showRewarded(int reward) override;

    // This is the injected setting, not whether a banner is up. At the start, with the setting on,
    // this gives true while bannerIsShown() still gives false.
    bool bannerIsEnabled() const override { return bannerEnabled; }
    bool bannerIsShown() const override { return showingBanner; }
    bool interIsEnabled() const override { return interEnabled; }
    bool isShowingInterstitial() const override { return showingInterstitial; }
    bool isShowingVideo() const override { return showingVideo; }
    bool videoAvailable() const override;
    int reward() const override { return keptReward; }

private:
    using AdType = AdNetwork::AdType;

    void initBanner();
    void initInterstitial();
    void loadFirstInterstitial();
    void placeBanner(AdNetwork::BannerSize size);

    void onLoaded(AdType type);
    void onFailed(AdType type, int errorCode);
    void onClosed(AdType type);
    void onBannerMeasured(AdNetwork::BannerSize size);
    void onVideoBegan();
    void onRewardDelivered(const std::string& type, int amount);
    void endVideo(const std::string& logLine);

    Autowired<NativeStage> nativeStage{this, "nativeStage"};
    Autowired<INetworkMonitorModelImmutable> networkMonitor{this};
    // Four strings and two flags share their types, so the quoted names alone tell them apart; the
    // compiler accepts two names that are swapped.
    Autowired<std::string> admobAppId{this, "admobAppId"};
    Autowired<std::string> bannerId{this, "bannerId"};
    Autowired<std::string> interId{this, "interId"};
    Autowired<std::string> videoId{this, "videoId"};
    Autowired<bool> bannerEnabled{this, "bannerEnabled"};
    Autowired<bool> interEnabled{this, "interEnabled"};

    Ref<BannerStrip> strip;
    bool showingBanner = false;
    bool showingInterstitial = false;
    // Kept apart from showingInterstitial, since an ad can be loaded and not yet on screen. No
    // getter hands this out.
    bool interLoaded = false;
    bool showingVideo = false;
    bool playVideoWhenLoaded = false;
    int keptReward = 0;
};

} // namespace devkit
