/// The player's profile: the id in every store key, the coins that pay for hints, and what the player has used.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

LARKMONT_ENUM(UserModelMessage, ID_CHANGED, COINS_CHANGED, POPULATED, BOUGHT_HINTS_CHANGED,
              WATCHED_REWARDED_ADS_CHANGED, SNAPSHOT_SETTED, ADD_COINS_TIME_UPDATED,
              WATCHED_LVL_COMPLETE_INTERSTITIAL_ADS_CHANGED, WATCHED_MAIN_MENU_INTERSTITIAL_ADS_CHANGED);

class IUserModelImmutable : public virtual IAppObjectModelImmutable {
public:
    /// The top balance is final: from then on every hint is free.
    static constexpr int maxCoins = 1'000'000;

    virtual const std::string& id() const = 0;
    virtual int coins() const = 0;
    virtual int totalHintsBought() const = 0;
    virtual int totalRewardedAdsWatched() const = 0;
    virtual int totalLvlCompleteInterstitialAdsWatched() const = 0;
    virtual int totalMainMenuInterstitialAdsWatched() const = 0;

    /// The free-coins countdown, in seconds; an interval of 0 means that there is none.
    virtual int addCoinsInterval() const = 0;
    virtual int addCoinsAmount() const = 0;
    virtual int timeLeftToAddCoins() const = 0;
};

class IUserModel : public virtual IAppObjectModel, public virtual IUserModelImmutable {
public:
    virtual IUserModel& setCoins(int value) = 0;
    virtual IUserModel& setId(const std::string& value) = 0;
    /// Announces that the stored profile has been applied.
    virtual IUserModel& populateComplete() = 0;

    virtual IUserModel& increaseTotalTotalHintsBought() = 0;
    virtual IUserModel& increaseTotalRewardedAdsWatched() = 0;
    virtual IUserModel& increaseTotalLvlCompleteInterstitialAdsWatched() = 0;
    virtual IUserModel& increaseTotalMainMenuInterstitialAdsWatched() = 0;

    /// Starts only for a player with no coins, and then runs to its end whatever the balance.
    virtual IUserModel& startAddCoinsTimer() = 0;
    virtual IUserModel& pauseAddCoinsTimer() = 0;
    virtual IUserModel& resumeAddCoinsTimer() = 0;
};

} // namespace escape
