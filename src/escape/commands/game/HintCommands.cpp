/*
 * Picks the hint that suits the level, charges for it and shows it; the suitable hint is kept in
 * hintList between commands. Buying starts from that stored hint: it checks the coins, reports the
 * use, pays and then shows. A walkthrough that is not yet purchased is only noted as waiting for
 * payment, and PayForLoadedWalkthroughCommand charges for it later. Video hints instead lead into
 * a game state of their own, with a matching command to leave it.
 */
#include "escape/commands/game/HintCommands.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/commands/CommandAliases.h"
#include "escape/commands/Tracking.h"
#include "escape/commands/game/LevelProgressCommands.h"

namespace escape {
namespace {

std::string tagOf(const IHintModel& hint) {
    return formatText("{}-{}", hint.id(), hint.description());
}

} // namespace

void HintCommand::show(const IHintModel& hint) {
    if (hint.isText()) {
        run<ChangeHintTextCommand>({{"text", hint.text()}});
    } else if (hint.isVideo()) {
        run<ShowVideoHintCommand>();
    } else if (hint.isScenario()) {
        levelModel->setCurrentScenarioId(hint.scenarioId());
    } else {
        // A hint without a list of command lines counts as having an empty one and does nothing
        // here.
        for (const std::string& line : hint.commandAliasWithParamsList().value_or(Texts()))
            AliasLine::parse(line).executeIn(*commandMapper);
    }
}

void PickSuitableHintCommand::execute() {
    if (ensure(isFreePlay(), "Cannot pick a hint while a scenario is played or recorded."))
        hintList->setSuitableHint(hintList->findSuitableHint(*levelModel));
}

void ValidateInMiniGameParamCommand::execute() {
    // Conditions that name no mini-game are skipped; the first unknown one ends the check by
    // throwing.
    for (const auto& hint : hintList->list())
        for (const auto& condition : hint->conditionList())
            if (condition->inMiniGame && !levelModel->getMiniGameById(*condition->inMiniGame))
                throw Error("Minigame specified in hints.json is missing in the level: {}", *condition->inMiniGame);
}

void BuyAndShowHintProxyCommand::execute() {
    const auto hint = hintList->suitableHint();
    if (!hint || !ensure(userModel->coins() >= hint->price(), "Cannot show hint: not enough coins."))
        return;

    // This must come before buy(): the report adds the purchase entry only while the hint is not
    // yet purchased.
    report(*hint);
    // Storing null for a purchased walkthrough also drops one still waiting from an earlier
    // request, so loading this one costs nothing.
    if (hint->isScenario())
        hintList->setWalkthroughToPayFor(hint->purchased() ? nullptr : hint);
    else if (!hint->purchased())
        buy(*hint);
    show(*hint);
    // A video or a walkthrough picks the next hint when it ends.
    if (hint->isText() || hint->isCommands())
        run<PickSuitableHintCommand>();
}

void BuyAndShowHintProxyCommand::report(const IHintModel& hint) {
    // A walkthrough is told apart by its scenario: id 7 with scenario "intro" gives "7-intro",
    // where other hints give their id and description.
    const std::string tag = hint.isScenario() ? formatText("{}-{}", hint.id(), hint.scenarioId()) : tagOf(hint);
    const char* usage = AnalyticsEventEnum::LEVEL_ALL_HINTS_USAGE.category;
    Record data{{usage, tag}};
    if (!hint.purchased())
        data.set(AnalyticsEventEnum::LEVEL_ALL_HINTS_BUY.category, tag);
    analytics->trackEvent(levelModel->id(), usage, tag, data);
}

void PayForLoadedWalkthroughCommand::execute() {
    const auto hint = hintList->walkthroughToPayFor();
    // Cleared before the checks, so a request is used up by the first run of this command, even
    // when another scenario was loaded.
    hintList->setWalkthroughToPayFor(nullptr);
    if (hint && hint->scenarioId() == *scenarioId && !hint->purchased())
        buy(*hint);
}

void HintPurchaseCommand::buy(IHintModel& hint) {
    // The balance is not checked here: 20 coins and a price of 5 leave 15. The purchase is marked
    // before the save, so that the saved hint state includes it.
    userModel->setCoins(userModel->coins() - hint.price());
    hint.setPurchased(true);
    run<SaveLevelHintsStateCommand>();
    userModel->increaseTotalTotalHintsBought();
}

void StartAddCoinsTimerCommand::execute() {
    if (const auto hint = hintList->suitableHint(); hint && hint->price() > 0)
        userModel->startAddCoinsTimer();
}

void LogCompletedRewardedVideosCommand::execute() {
    // Without a suitable hint this sends nothing, while the general completion event below goes
    // out either way.
    const auto trackForHint = [&](const AnalyticsEvent& event) {
        if (const auto hint = hintList->suitableHint())
            track(*analytics, levelModel->id(), event.category, tagOf(*hint));
    };
    const AnalyticsEvent& completion = AnalyticsEventEnum::REWARDED_VIDEO_COMPLETE;

    trackForHint(AnalyticsEventEnum::LEVEL_ALL_HINTS_REWARDED_VIDEO);
    analytics->trackEvent(completion.category, completion.name);
    trackForHint(AnalyticsEventEnum::LEVEL_ALL_COINS_BUY);
}

void ChangeHintTextCommand::execute() {
    textHintModel->setText(textOrNone(text));
}

void VideoHintCommand::setStreaming(bool streaming) {
    if (!PlatformUtils::isAndroid())
        network->setCriticalDisconnection(streaming);
}

void ShowVideoHintCommand::execute() {
    if (ensure(network->online(), "Cannot show hint: you are offline."))
        run<SetHintVideoStateCommand>();
}

void SetHintVideoStateCommand::execute() {
    setStreaming(true);
    stateModel->setCurrentState(GameState::HINT_VIDEO, true);
}

void SetHintVideoExitStateCommand::execute() {
    // Takes back what SetHintVideoStateCommand switched on, so that a lost connection no longer
    // counts as critical after the video.
    setStreaming(false);
    stateModel->setCurrentState(GameState::HINT_VIDEO_EXIT);
}

} // namespace escape
