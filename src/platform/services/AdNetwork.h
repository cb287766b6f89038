/// The advertisement network: a banner, interstitials and rewarded videos, drawn above the game.
#pragma once

#include "platform/Prelude.h"

namespace platform {

class AdNetwork : public virtual Object {
public:
    enum class AdType { Banner, Interstitial, RewardedVideo };
    enum class BannerFormat { ScreenWide = 8 };

    /// In window pixels.
    struct BannerSize {
        double width = 0;
        double height = 0;
    };

    struct Events {
        Callback<AdType> loaded;
        Callback<AdType, int> failed; ///< with the network's error code
        Callback<AdType> closed;
        Callback<BannerSize> bannerMeasured;
        Callback<> videoBegan;
        Callback<> videoEnded;
        Callback<const std::string&, int> rewardDelivered; ///< with its type and amount
    };

    virtual void start(const std::string& appId, Events events) = 0;

    virtual void initBanner(const std::string& unitId, BannerFormat format) = 0;
    virtual void loadBanner() = 0;
    virtual BannerSize bannerSize() const = 0;
    virtual void moveBanner(double x, double y) = 0;
    virtual void setBannerVisible(bool visible) = 0;

    virtual void initInterstitial(const std::string& unitId) = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;

    virtual void loadVideo(const std::string& unitId) = 0;
    virtual bool isVideoReady() const = 0;
    virtual void showVideo() = 0;
};

} // namespace platform
