/*
 * Takes a mini-game from launch to removal. The level model's current mini-game is the shared
 * state: a launch sets it, its resources load only in the state of the launch fade, and removal
 * clears it. Solving and the completion action are separate steps. The action runs on removal for
 * the current game, straight away for another one solved by MiniGameCompleteAndExitCommand, and in
 * CompleteSolvedMiniGamesCommand for a game that still has it due.
 */
#include "escape/commands/game/MiniGameCommands.h"

#include "escape/commands/common/LoadResourcesCommands.h"
#include "escape/commands/game/ActionCommands.h"
#include "escape/commands/game/HintCommands.h"
#include "escape/commands/game/ItemCommands.h"
#include "escape/commands/game/LevelProgressCommands.h"

namespace escape {
namespace {

void runCompletionAction(IMiniGameModel& miniGame, ICommandMapper& context) {
    // Cleared before the action runs, so commands set off by the action do not find it still due.
    // A game without an action just loses the flag.
    miniGame.setCompletionIsDue(false);
    if (miniGame.onComplete())
        context.executeCommand<HandleActionCommand>({{"actionVo", miniGame.onComplete()}});
}

/// A launch that another fade overtook gets no screen whose closing would remove it, and would bar every later launch.
void dropOvertakenLaunch(const ILevelModel& level, const IStateModel& states, ICommandMapper& context) {
    const auto miniGame = level.currentMiniGame();
    if (miniGame && miniGame->isPreparing() && states.currentState() != GameState::LOAD_MINIGAME_FADE_STARTED) {
        miniGame->setIsPreparing(false);
        context.executeCommand<RemoveCurrentMiniGameCommand>();
    }
}

} // namespace

void SetGameStateCommand::execute() {
    stateModel->setCurrentState(*state);
}

void InitiateLaunchMiniGameCommand::actOn(IMiniGameModel& miniGame) {
    // An overtaken launch has to go first, or its game would still be current and the check below
    // would refuse this one.
    dropOvertakenLaunch(*levelModel, *stateModel, *commandMapper);
    if (miniGame.isCompleted() ||
        !ensure(!levelModel->currentMiniGame(), "Cannot launch minigame {}: a minigame is open.", miniGame.id()))
        return;

    // Failing guards do not stop the launch. The mini-game still opens, with canComplete set to
    // false.
    miniGame.setCanComplete(guardsHold(*miniGame.completeGuards()));
    logcmd("Launching minigame: " + miniGame.id());
    miniGame.setIsPreparing(true);
    levelModel->setCurrentMiniGame(refTo(&miniGame));
}

bool InitiateLaunchMiniGameCommand::guardsHold(const CompleteGuardsVo& guards) const {
    // The member pointers lookUp and flag let one lambda serve items and animated items alike. An
    // unknown id is logged and fails the guard, while an empty list passes. For unlockedItems the
    // wanted value is false, because the flag read is locked.
    const auto allAre = [&](const Texts& ids, auto lookUp, auto flag, bool wanted) {
        return ranges::all_of(ids, [&](const std::string& id) {
            const auto object = (*levelModel.*lookUp)(id);
            return ensure(object != nullptr, unknownIdRefusal, id) && (*object.*flag)() == wanted;
        });
    };
    const auto item = &ILevelModel::getItemById;
    return allAre(guards.collectedItems, item, &IItemModel::collected, true) &&
           allAre(guards.unlockedItems, item, &IItemModel::locked, false) &&
           allAre(guards.enabledItems, item, &IItemModel::enabled, true) &&
           allAre(guards.consumedItems, item, &IItemModel::consumed, true) &&
           allAre(guards.enabledAnimItems, &ILevelModel::getAnimItemById, &IAnimItemModel::enabled, true);
}

void CheckIfCanLaunchMiniGameCommand::execute() {
    dropOvertakenLaunch(*levelModel, *stateModel, *commandMapper);
    // Read after the drop above, which may just have cleared it.
    const auto miniGame = levelModel->currentMiniGame();
    if (miniGame && stateModel->currentState() == GameState::LOAD_MINIGAME_FADE_STARTED)
        run<LoadMiniGameResourcesCommand>({{"miniGameId", miniGame->id()}});
}

void CurrentMiniGameCommand::execute() {
    const auto miniGame = levelModel->currentMiniGame();
    if (ensure(miniGame != nullptr, "Cannot run {}: there is no current minigame.", ownClass().name()))
        actOn(*miniGame);
}

void MiniGameReadyCommand::actOn(IMiniGameModel& miniGame) {
    miniGame.setIsPreparing(false);
}

void MiniGameInvokeCommand::actOn(IMiniGameModel& miniGame) {
    logprog(formatText("Mini game invoke: {}; params: {}", miniGame.id(), *params));
    miniGame.invoke(*params);
}

void SetMinigameProgressSnapshotCommand::execute() {
    if (progressSnapshot.isSet() || json.isSet())
        CurrentMiniGameCommand::execute();
}

// The json text wins when both are set. Every # in it becomes a colon before parsing, so {"a"#1}
// is read as {"a":1}, and a # inside a text value is replaced too.
void SetMinigameProgressSnapshotCommand::actOn(IMiniGameModel& miniGame) {
    // A command line cannot hold a colon.
    miniGame.setProgressSnapshot(json.isSet() ? parseJson(replaceAll(*json, "#", ":")) : progressSnapshot.value());
    miniGame.updateProgress();
    if (isFreePlay())
        run<PickSuitableHintCommand>();
}

void CollectItemFromMiniGameCommand::actOn(IMiniGameModel& miniGame) {
    run<CollectItemCommand>({{"id", *id}});
    miniGame.updateProgress();
}

void ConsumeItemFromMiniGameCommand::actOn(IMiniGameModel& miniGame) {
    run<ConsumeItemCommand>({{"id", *id}});
    miniGame.updateProgress();
}

void MiniGameCompletePendingCommand::actOn(IMiniGameModel& miniGame) {
    miniGame.setCompleteIsPending(true);
}

void SolveMiniGameCommand::execute() {
    // The named mini-game can be any in the level and need not be open. Only an empty id falls
    // back to the current one.
    if (id->empty())
        CurrentMiniGameCommand::execute();
    else if (const auto miniGame = levelModel->getMiniGameById(*id); ensure(miniGame != nullptr, unknownIdRefusal, *id))
        actOn(*miniGame);
}

void MiniGameCompleteCommand::actOn(IMiniGameModel& miniGame) {
    miniGame.setCompleteIsPending(false);
    miniGame.complete();
    // A mini-game solved during a played walkthrough is completed without an analytics event.
    if (scenarioModel->playing())
        return;

    const AnalyticsEvent& event = AnalyticsEventEnum::MINIGAME_COMPLETE;
    const std::string outcome = miniGame.id() + "#" + event.name;
    analytics->trackEvent(levelModel->id(), event.name, miniGame.id(),
                          Record{{event.category, "minigame:" + outcome}, {event.label, outcome}});
}

// Whether the action is owed is settled before completing, since completing can change the answer.
// A game solved from outside, not current and not yet completed, gets its action here. For the
// current game, running it here as well would repeat it on removal.
void MiniGameCompleteAndExitCommand::actOn(IMiniGameModel& miniGame) {
    // The current one runs its action when it is removed.
    const bool owesAction = !miniGame.isCompleted() && levelModel->currentMiniGame().get() != &miniGame;
    run<MiniGameCompleteCommand>({{"id", miniGame.id()}});
    run<MiniGameExitCommand>();
    if (owesAction)
        runCompletionAction(miniGame, *commandMapper);
}

void MiniGameExitCommand::execute() {
    // Only the state changes here; the current mini-game stays set until
    // RemoveCurrentMiniGameCommand runs.
    stateModel->setCurrentState(GameState::MINIGAME_EXIT);
}

void RemoveCurrentMiniGameCommand::execute() {
    if (const auto miniGame = levelModel->currentMiniGame()) {
        // Cleared before the completion action, so an action that launches another mini-game is
        // not refused because this one is still open.
        levelModel->setCurrentMiniGame(nullptr);
        if (miniGame->isCompleted())
            runCompletionAction(*miniGame, *commandMapper);
    }
    run<PickSuitableHintCommand>();
}

void CompleteSolvedMiniGamesCommand::execute() {
    for (const auto& miniGame : levelModel->miniGameList()) {
        if (!miniGame->completionIsDue())
            continue;
        // A game already completed only drops its pending mark, which avoids a second completion
        // and a second analytics event. One that was solved but not completed goes through the
        // full command.
        if (miniGame->isCompleted())
            miniGame->setCompleteIsPending(false);
        else
            run<MiniGameCompleteCommand>({{"id", miniGame->id()}});
        runCompletionAction(*miniGame, *commandMapper);
        // Marks the level as changed, so SaveLevelChangesCommand has a reason to store it.
        run<NoteLevelChangeCommand>();
    }
}

} // namespace escape
