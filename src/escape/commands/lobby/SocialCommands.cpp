/*
 * Opens the group and store pages, asks for a rating and shares results. Sharing goes through the
 * online check in AbstractShareCommand before a subclass's share() runs. The rating prompt hands
 * over to RateUsCommand through its OK button, with a target that tells analytics where the
 * request came from.
 */
#include "escape/commands/lobby/SocialCommands.h"

#include "devkit/utils/TimeFormatUtils.h"
#include "escape/utils/RatingUtils.h"
#include "platform/Runtime.h"
#include "platform/window/Desktop.h"

namespace escape {
namespace {

constexpr const char* facebookAppPages = "https://example.org/facebook/apps/";

void openGroup(const std::string& network, const std::string& address) {
    if (address.empty())
        logcmd(network + " group URL is not specified.");
    else
        runtime().desktop().openLink(address);
}

} // namespace

void OpenFacebookGroupCommand::execute() {
    openGroup("Facebook", config->fbGroupURL());
}

void OpenVKGroupCommand::execute() {
    openGroup("VK", config->vkGroupURL());
}

void RateUsCommand::execute() {
    // A missing target counts as the menu, while "popup" from the prompt, or other text, is
    // tracked as the popup.
    const bool fromMenu = target.value().textOr("menu") == "menu";
    track(*analytics, fromMenu ? AnalyticsEventEnum::RATE_FROM_MENU : AnalyticsEventEnum::RATE_FROM_POPUP);
    runtime().desktop().openLink(config->marketURL().value_or(""));
}

void ShowRateUsCommand::execute() {
    if (!levelResult->complete())
        return logcmd("Cannot show rate us: level proxy model should be in completed state.");
    if (!levelResult->isFirstLevel())
        return logcmd("Cannot show rate us: first level should be completed.");
    // Without a store address the OK button would have no page to open, so no prompt appears.
    if (!config->marketURL())
        return;

    auto prompt = alertOf("alert_rate_title", "alert_rate_text");
    prompt.okCommand = classOf<RateUsCommand>;
    prompt.okParams = Record{{"target", "popup"}};
    show(prompt.build());
}

void AbstractShareCommand::execute() {
    if (network->online())
        share();
    else
        warn("restore_io_error");
}

void ShareCommand::share() {
    track(*analytics, AnalyticsEventEnum::SHARE_COMMON_STARTED);
    social->shareCommon();
}

void ShareLevelCompleteFBCommand::share() {
    if (!social->isFacebookSupported())
        return logcmd("Cannot share post to Facebook. "
                      "Facebook sharing is not supported in this device in current conditions.");
    const auto appId = social->socialFacebookAppId();
    if (!appId)
        return logcmd("Cannot share post to Facebook. "
                      "String$socialFacebookAppId is not defined in factoriesConfig.json");
    social->shareFacebook(texts->get("level_complete_title"), describeResult(), facebookAppPages + *appId,
                          pictureAddress());
}

std::string ShareLevelCompleteFBCommand::describeResult() const {
    // The time is in milliseconds: 125400 reaches formatSeconds() as 125, the rest being dropped,
    // while the place is reckoned from the undivided value.
    const int playTime = levelResult->totalPlayTime();
    const int place = RatingUtils::getUserLevelPlace(catalogue->currentLevel()->averageCompleteTime(), playTime);
    // The translated text carries a literal ${place} marker, so each language can put the number
    // where its grammar wants it.
    return formatText("{} {}.\n{} {}", texts->get("level_complete_time"),
                      TimeFormatUtils::formatSeconds(playTime / 1000), texts->get("level_complete_top"),
                      replaceAll(texts->get("level_complete_best"), "${place}", std::to_string(place)));
}

// Without a static server the post is handed over with no picture address.
OptionalText ShareLevelCompleteFBCommand::pictureAddress() const {
    if (const auto server = engineConfig->staticBaseURL())
        return formatText("{}/static/levelComplete/{}.jpg", *server, levelResult->levelId());
    return std::nullopt;
}

} // namespace escape
