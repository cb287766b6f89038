/// Advertisements: a banner at the bottom of the screen, interstitials, and videos that pay the player.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

LARKMONT_ENUM(AdsModelMessage, BANNER_SHOWN, BANNER_HIDDEN, REWARDED_SHOWN, REWARDED_HIDDEN, REWARDED_COMPLETE,
              INTERSTITIAL_SHOWN, INTERSTITIAL_HIDDEN);

class IAdsModel : public virtual IModel {
public:
    virtual IAdsModel& showBanner() = 0;
    virtual IAdsModel& hideBanner() = 0;
    /// Shows nothing unless one is loaded.
    virtual IAdsModel& showInterstitial() = 0;
    /// REWARDED_COMPLETE says that the reward is due. REWARDED_HIDDEN follows every ending, perhaps more than once.
    virtual IAdsModel& showRewarded(int reward) = 0;

    virtual bool bannerIsEnabled() const = 0;
    virtual bool bannerIsShown() const = 0;
    virtual bool interIsEnabled() const = 0;
    /// These two are true from the asking on.
    virtual bool isShowingInterstitial() const = 0;
    virtual bool isShowingVideo() const = 0;
    virtual bool videoAvailable() const = 0;
    /// The amount given to the last showRewarded().
    virtual int reward() const = 0;
};

/// A desktop shows no advertisements.
class DesktopAdsModel final : public AbstractModel, public virtual IAdsModel {
public:
    IAdsModel& showBanner() override { return *this; }
    IAdsModel& hideBanner() override { return *this; }
    IAdsModel& showInterstitial() override { return *this; }
    IAdsModel& showRewarded(int) override { return *this; }

    bool bannerIsEnabled() const override { return false; }
    bool bannerIsShown() const override { return false; }
    bool interIsEnabled() const override { return false; }
    bool isShowingInterstitial() const override { return false; }
    bool isShowingVideo() const override { return false; }
    bool videoAvailable() const override { return false; }
    int reward() const override { return 0; }
};

} // namespace devkit
