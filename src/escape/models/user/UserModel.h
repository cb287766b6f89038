/// The profile with its free-coins countdown.
#pragma once

#include "escape/models/user/IUserModel.h"
#include "platform/clock/RealTimer.h"

namespace escape {

// Getters return plain fields, while changes pass through the setters, which send the messages.
// The countdown is driven by the timer's callback into countSecond.
class UserModel final : public AbstractAppObjectModelImmutable, public virtual IUserModel {
public:
    void init() override;
    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

    const std::string& id() const override { return id_; }
    int coins() const override { return coins_; }
    int totalHintsBought() const override { return hintsBought_; }
    int totalRewardedAdsWatched() const override { return rewardedAdsWatched_; }
    int totalLvlCompleteInterstitialAdsWatched() const override { return levelCompletePromotions_; }
    int totalMainMenuInterstitialAdsWatched() const override { return mainMenuPromotions_; }
    int addCoinsInterval() const override { return addCoinsInterval_; }
    int addCoinsAmount() const override { return freeCoins_; }
    int timeLeftToAddCoins() const override { return addCoinsTimeLeft_; }

    IUserModel& setCoins(int value) override;
    IUserModel& setId(const std::string& value) override;
    IUserModel& populateComplete() override;
    IUserModel& increaseTotalTotalHintsBought() override;
    IUserModel& increaseTotalRewardedAdsWatched() override;
    IUserModel& increaseTotalLvlCompleteInterstitialAdsWatched() override;
    IUserModel& increaseTotalMainMenuInterstitialAdsWatched() override;
    IUserModel& startAddCoinsTimer() override;
    IUserModel& pauseAddCoinsTimer() override;
    IUserModel& resumeAddCoinsTimer() override;

private:
    // Shared by the four usage counters: raises the one passed by reference and sends its message.
    IUserModel& increase(int& counter, UserModelMessage message);
    // Expects the timer to exist; setSnapshot checks that before the call.
    void restoreCountdown(int timeLeft);
    void countSecond();

    Autowired<int> initialCoins_{this, "userModelInitialCoins"};
    Autowired<int> addCoinsInterval_{this, "addCoinsInterval", Optional};
    // The raw configured amount. Callers of addCoinsAmount() get freeCoins_, which init has
    // brought within the allowed range.
    Autowired<int> addCoinsAmount_{this, "addCoinsAmount", Optional};

    std::string id_;
    int coins_ = 0;
    int hintsBought_ = 0;
    int rewardedAdsWatched_ = 0;
    int levelCompletePromotions_ = 0;
    int mainMenuPromotions_ = 0;

    // Null when there is no countdown interval.
    Ref<RealTimer> addCoinsTimer_;
    // Seconds counted so far. It survives a pause, so a resumed countdown goes on where it
    // stopped.
    int addCoinsTimePassed_ = 0;
    // Derived from the time passed on each tick, and the only countdown value that is stored.
    int addCoinsTimeLeft_ = 0;
    int freeCoins_ = 0;
    // True from a pause that stopped a running timer until the next resume.
    bool timerPaused_ = false;
};

} // namespace escape
