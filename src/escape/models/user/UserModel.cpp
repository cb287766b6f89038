/*
 * Holds the player's balance, usage counters and free-coins countdown, and sends a message when
 * they change. Configured values come in through init, which must run before setSnapshot: it sets
 * the starting balance that a stored one replaces, and makes the timer that a stored countdown
 * needs. The countdown starts at a balance of zero, loses a second on each tick of countSecond,
 * and ends by paying out through setCoins.
 */
#include "escape/models/user/UserModel.h"

namespace escape {
namespace {

/// A stored balance above this counts as the top balance.
constexpr int largestOrdinaryBalance = 10'000;

/// Coins that the configuration or a stored profile gives lie between none and the top balance.
int coinsWithin(int coins, std::string_view source) {
    // A value of -5 becomes 0 and 2,000,000 becomes 1,000,000; the log line appears only when the
    // value had to be moved.
    const int within = std::clamp(coins, 0, IUserModel::maxCoins);
    if (within != coins)
        log(formatText("Cannot take {} coins from {}: {} are taken", coins, source, within));
    return within;
}

} // namespace

using enum UserModelMessage;

void UserModel::init() {
    AbstractAppObjectModelImmutable::init();
    coins_ = coinsWithin(initialCoins_, "userModelInitialCoins");
    freeCoins_ = coinsWithin(addCoinsAmount_, "addCoinsAmount");
    // Without a positive interval no timer is made, so the countdown methods test the pointer
    // first.
    if (addCoinsInterval() > 0)
        addCoinsTimer_ = make<RealTimer>(1000, 0, Callback<>(this, &UserModel::countSecond));
}

// The id is not part of the record. The countdown is stored as time left, from which
// restoreCountdown works out the time passed.
Value UserModel::snapshot() const {
    return Record{{"coins", coins_},
                  {"totalRewardedAdsWatched", rewardedAdsWatched_},
                  {"totalLvlCompleteInterstitialAdsWatched", levelCompletePromotions_},
                  {"totalMainMenuInterstitialAdsWatched", mainMenuPromotions_},
                  {"totalTotalHintsBought", hintsBought_},
                  {"addCoinsTimeLeft", addCoinsTimeLeft_}};
}

// Writes the fields directly, so listeners get one SNAPSHOT_SETTED and no message for each value.
// A null record changes nothing and sends nothing.
IAppObjectModel& UserModel::setSnapshot(const Value& record) {
    if (record.isNull())
        return *this;

    // A stored 10,000 stays as it is, while 10,001 becomes the top balance of 1,000,000.
    if (const Value& stored = record["coins"]; stored.present())
        coins_ = stored.toInt() > largestOrdinaryBalance ? maxCoins : coinsWithin(stored.toInt(), "the profile");
    rewardedAdsWatched_ = record["totalRewardedAdsWatched"].intOr(rewardedAdsWatched_);
    levelCompletePromotions_ = record["totalLvlCompleteInterstitialAdsWatched"].intOr(levelCompletePromotions_);
    mainMenuPromotions_ = record["totalMainMenuInterstitialAdsWatched"].intOr(mainMenuPromotions_);
    hintsBought_ = record["totalTotalHintsBought"].intOr(hintsBought_);
    // Must follow the coins, since a countdown is taken up again only for an empty balance.
    if (const Value& timeLeft = record["addCoinsTimeLeft"]; coins_ == 0 && timeLeft.present() && addCoinsTimer_)
        restoreCountdown(timeLeft.toInt());

    bubbleMessage(SNAPSHOT_SETTED);
    return *this;
}

// Once the top balance is reached, later calls have no effect. A countdown still running when the
// balance drops to zero begins again from the full interval.
IUserModel& UserModel::setCoins(int value) {
    if (coins_ != maxCoins && change(coins_, std::min(value, maxCoins), COINS_CHANGED) && coins_ == 0)
        addCoinsTimePassed_ = 0;
    return *this;
}

IUserModel& UserModel::setId(const std::string& value) {
    change(id_, value, ID_CHANGED);
    return *this;
}

IUserModel& UserModel::populateComplete() {
    bubbleMessage(UserModelMessage::POPULATED);
    return *this;
}

IUserModel& UserModel::increaseTotalTotalHintsBought() {
    return increase(hintsBought_, BOUGHT_HINTS_CHANGED);
}

IUserModel& UserModel::increaseTotalRewardedAdsWatched() {
    return increase(rewardedAdsWatched_, WATCHED_REWARDED_ADS_CHANGED);
}

IUserModel& UserModel::increaseTotalLvlCompleteInterstitialAdsWatched() {
    return increase(levelCompletePromotions_, WATCHED_LVL_COMPLETE_INTERSTITIAL_ADS_CHANGED);
}

IUserModel& UserModel::increaseTotalMainMenuInterstitialAdsWatched() {
    return increase(mainMenuPromotions_, WATCHED_MAIN_MENU_INTERSTITIAL_ADS_CHANGED);
}

IUserModel& UserModel::increase(int& counter, UserModelMessage message) {
    // Adds 1, or 0 at the largest int, so the counter cannot overflow; the message goes out either
    // way.
    counter += counter < std::numeric_limits<int>::max();
    bubbleMessage(message);
    return *this;
}

IUserModel& UserModel::startAddCoinsTimer() {
    // The running test keeps a repeated call from setting a countdown back to its beginning.
    if (addCoinsTimer_ && coins_ == 0 && !addCoinsTimer_->running()) {
        addCoinsTimePassed_ = 0;
        addCoinsTimeLeft_ = addCoinsInterval();
        addCoinsTimer_->start();
    }
    return *this;
}

IUserModel& UserModel::pauseAddCoinsTimer() {
    if (addCoinsTimer_ && addCoinsTimer_->running()) {
        // Noted only for a running timer, so that resuming cannot start a countdown that was not
        // under way.
        timerPaused_ = true;
        addCoinsTimer_->stop();
    }
    return *this;
}

IUserModel& UserModel::resumeAddCoinsTimer() {
    // Clears the mark as it reads it, so a second call does nothing. A set mark also proves that
    // the timer exists.
    if (std::exchange(timerPaused_, false))
        addCoinsTimer_->start();
    return *this;
}

void UserModel::restoreCountdown(int timeLeft) {
    addCoinsTimeLeft_ = timeLeft;
    // With an interval of 300 and 120 left, 180 count as passed and the next tick leaves 119. A
    // value outside the range is kept, but starts nothing.
    if (timeLeft > 0 && timeLeft < addCoinsInterval()) {
        addCoinsTimePassed_ = addCoinsInterval() - timeLeft;
        addCoinsTimer_->start();
    }
}

void UserModel::countSecond() {
    addCoinsTimeLeft_ = std::max(0, addCoinsInterval() - ++addCoinsTimePassed_);
    if (addCoinsTimeLeft_ > 0) {
        bubbleMessage(ADD_COINS_TIME_UPDATED);
        return;
    }
    addCoinsTimer_->reset();
    // Both amounts are at most 1,000,000, so the sum fits an int, and setCoins cuts it to the top
    // balance. The last second is announced by the change of coins, not by ADD_COINS_TIME_UPDATED.
    setCoins(coins_ + addCoinsAmount());
}

} // namespace escape
