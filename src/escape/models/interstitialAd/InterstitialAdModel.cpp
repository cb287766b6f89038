/*
 * Applies the rules for showing the promotion to counts that the caller keeps, and announces a
 * showing.
 */
#include "escape/models/interstitialAd/InterstitialAdModel.h"

namespace escape {

IInterstitialAdModel& InterstitialAdModel::showInterstitial(bool shownOnLevelComplete) {
    // Set before the message, so that its listeners can already read it.
    shownOnLevelComplete_ = shownOnLevelComplete;
    bubbleMessage(InterstitialAdModelMessage::SHOW_INTERSTITIAL);
    return *this;
}

bool InterstitialAdModel::checkShowInterstitialOnLevelComplete(const std::string& level, int timesShown) const {
    return enabled() && ranges::count(levels(), level) > 0 && timesShown < levelCompleteMaxCount();
}

bool InterstitialAdModel::checkShowInterstitialOnMainMenu(bool isFirstLaunch, int timesShown) const {
    // A first launch is held back only when mainMenuOldMembersOnly() is set.
    return enabled() && !(isFirstLaunch && mainMenuOldMembersOnly()) && timesShown < mainMenuMaxCount();
}

} // namespace escape
