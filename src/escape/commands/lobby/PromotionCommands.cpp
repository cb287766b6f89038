/*
 * Decides whether a promotion is shown at the lobby's start or after a win, and opens the links of
 * promoted games. The two occasions have separate counts in the user model, and each count is
 * raised before its promotion is shown and read again for the next decision. After a win, the
 * level-complete screen follows at once when no promotion is due.
 */
#include "escape/commands/lobby/PromotionCommands.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/commands/lobby/LevelFlowCommands.h"
#include "escape/enums/AnalyticsEventEnum.h"
#include "platform/Runtime.h"
#include "platform/window/Desktop.h"

namespace escape {

void PromoteAtLobbyStartCommand::execute() {
    const int timesShown = userModel->totalMainMenuInterstitialAdsWatched();
    if (network->online() && promotion->checkShowInterstitialOnMainMenu(settings->isFirstLaunch(), timesShown)) {
        userModel->increaseTotalMainMenuInterstitialAdsWatched();
        commandMapper->executeCommand<ShowInterstitialAdCommand>();
    }
    // Cleared after the check above, which must still see a first launch, and cleared even when
    // nothing was shown.
    settings->setIsFirstLaunch(false);
}

void LevelCompleteWithInterstitialAdCommand::execute() {
    // Recorded before the promotion is considered, so the win is kept however the promotion ends.
    commandMapper->executeCommand<RecordLevelCompleteCommand>();
    if (isPromotionDue()) {
        userModel->increaseTotalLvlCompleteInterstitialAdsWatched();
        promotion->showInterstitial(true);
    } else {
        commandMapper->executeCommand<LobbyLevelCompleteProxyCommand>();
    }
}

bool LevelCompleteWithInterstitialAdCommand::isPromotionDue() const {
    const int timesShown = userModel->totalLvlCompleteInterstitialAdsWatched();
    return network->online() &&
           promotion->checkShowInterstitialOnLevelComplete(catalogue->currentLevel()->id(), timesShown);
}

void OpenCrossPromoItemCommand::execute() {
    const bool hasReferrer = PlatformUtils::isAndroid() && !redirectURL->empty();
    runtime().desktop().openLink(*redirectURL + (hasReferrer ? "&referrer=utm_source%3D" + crossPromo->from() : ""));

    constexpr AnalyticsEvent click = AnalyticsEventEnum::CROSS_PROMO_CLICKED;
    analytics->trackEvent(click.category, click.name, *gameId);
}

} // namespace escape
