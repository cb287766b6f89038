/*
 * Spends the video allowance and pays for watched videos as separate steps. takeVideo uses up one
 * video before the ad is requested, and the coin is added only when
 * AddCoinsForRewardedVideoCommand runs.
 */
#include "escape/commands/common/RewardedVideoCommands.h"

#include "escape/commands/common/ProgressCommands.h"

namespace escape {

bool VideoAllowanceCommand::takeVideo() const {
    if (videoLimit->videoCountAvailable() == 0) {
        logcmd("Cannot show hint: video limit reached.");
        return false;
    }
    logcmd("Showing video!!!");
    videoLimit->consumeVideo();
    return true;
}

void VideoAllowanceCommand::logAllowance() const {
    logcmd(formatText("Video count available: {}", videoLimit->videoCountAvailable()));
    logcmd(formatText("Seconds until next video: {}", videoLimit->secondsUntilNextVideoAvailable()));
}

void ShowAdsRewardedCommand::execute() {
    if (!ads)
        logcmd("Ads are disabled.");
    else if (takeVideo())
        ads->showRewarded(AddCoinsForRewardedVideoCommand::AMOUNT);
    logAllowance();
}

void DebugShowAdsRewardedCommand::execute() {
    takeVideo();
    logAllowance();
    // Stores the reduced allowance at once, so it survives a restart.
    commandMapper->executeCommand<SaveGameProgressCommand>();
}

void ClearAdsRewardedLimitCommand::execute() {
    // The stored entry and the model are both cleared. With only the entry erased, the next save
    // would write the used allowance back.
    erase(storeKeys::videoLimit(userId()));
    videoLimit->reset();
}

void AddCoinsForRewardedVideoCommand::execute() {
    logcmd(formatText("Coins added: {}", AMOUNT));
    // AMOUNT is also what the ad request is given, so the reward announced and the coins paid stay
    // equal.
    userModel->setCoins(userModel->coins() + AMOUNT).increaseTotalRewardedAdsWatched();
}

} // namespace escape
