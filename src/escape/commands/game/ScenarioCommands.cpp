#include "escape/commands/game/ScenarioCommands.h"

#include "escape/commands/CommandAliases.h"
#include "escape/commands/common/AlertCommands.h"
#include "escape/commands/common/RunAliasedCommand.h"
#include "escape/commands/game/HintCommands.h"
#include "escape/commands/game/InactivityCommands.h"
#include "escape/commands/game/InventoryCommands.h"
#include "escape/commands/game/LevelProgressCommands.h"
#include "escape/commands/game/PlayTimeCommands.h"
#include "platform/Runtime.h"
#include "platform/window/Desktop.h"

namespace escape {
namespace {

/// Throws unless every step can be made current, and the level can take the snapshot from which they start.
void checkPlayable(const ScenarioVo& scenario, const ILevelModel& level) {
    if (scenario.scenarioActionList.empty())
        throw Error("The scenario has no steps");
    for (const auto& step : scenario.scenarioActionList)
        AliasLine::parse(step->action).commandClass();
    if (!scenario.config->useScenarioSnapshot)
        return;
    if (const OptionalText fault = level.snapshotFault(scenario.startFromSnapshot))
        throw Error(*fault);
}

Ref<ScenarioVo> readScenario(const std::string& id, Outcome<Bytes>& file) {
    if (!file)
        throw Error(file.error);
    return make<ScenarioVo>(Record(parseJson(asFileText(*file)).record()).set("id", id));
}

} // namespace

void ShowScenarioItemCommand::execute() {
    if (levelModel->selectedItem())
        run<UnselectAllItemsCommand>();

    const auto item = levelModel->getScenarioItemById(*scenarioId);
    if (ensure(item != nullptr, unknownIdRefusal, *scenarioId) &&
        meetsConditions(*item, ExtraConditionVo::CONDITION_SCENARIO_PLAY, "play scenario item"))
        levelModel->setCurrentScenarioId(*scenarioId);
}

void ShowScenarioCommand::execute() {
    run<LoadAndPrepareScenarioCommand>({{"scenarioId", levelModel->currentScenarioId()}});
}

void LoadAndPrepareScenarioCommand::execute() {
    scenarioModel->setIsPreparing(true);
    runtime().fetcher().fetch(levelFolder.pathOf("scenarios/" + *scenarioId + ".json"),
                              {this, [this, id = *scenarioId](Outcome<Bytes>& file) { onLoaded(id, file); }});
}

void LoadAndPrepareScenarioCommand::onLoaded(const std::string& id, Outcome<Bytes>& file) {
    Ref<ScenarioVo> scenario;
    const int reached = levelModel->currentScenarioStep();
    try {
        scenario = readScenario(id, file);
        // A walkthrough with no steps at all is damaged, not done.
        if (reached > 0 && reached >= std::ssize(scenario->scenarioActionList))
            return finishCarriedOutWalkthrough(id);
        checkPlayable(*scenario, *levelModel);
        lendLevelTo(*scenario, reached > 0);
    } catch (const std::exception& reason) {
        logFailure(formatText("Cannot play scenario {}: {}", id, reason.what()));
        hintList->setWalkthroughToPayFor(nullptr);
        resumePlay();
        return showLoadFailure();
    }
    run<PayForLoadedWalkthroughCommand>({{"scenarioId", id}});
    scenarioModel->preparePlayback(scenario, reached);
}

/// The player did every step before the game ended, and the level already holds what they changed.
void LoadAndPrepareScenarioCommand::finishCarriedOutWalkthrough(const std::string& id) {
    logsce(formatText("Scenario {} was carried out to its end before the game stopped.", id));
    resumePlay();
    run<SaveLevelProgressCommand>();
}

/// As a level that cannot be loaded says, though the level goes on.
void LoadAndPrepareScenarioCommand::showLoadFailure() {
    const AlertVoBuilder alert{.title = texts->get("alert_common_error_title"),
                               .text = texts->get("alert_level_load_error_text"),
                               .okLabel = texts->get("alert_common_ok"),
                               .closingMeansOk = true};
    run<ShowAlertCommand>({{"vo", alert.build()}});
}

void LoadAndPrepareScenarioCommand::lendLevelTo(const ScenarioVo& scenario, bool carriedOn) {
    if (!scenario.config->affectLevelProgress && !scenario.config->affectLevelProgressOnComplete)
        run<ClearCurrentScenarioCommand>();
    run<SaveLevelProgressCommand, GetAndMapLevelSnapshotCommand>();
    // A walkthrough carried on finds the level where its earlier steps left it, not where it began.
    if (!scenario.config->useScenarioSnapshot || carriedOn)
        return;
    try {
        setSnapshotWithoutSaving(*levelModel, scenario.startFromSnapshot, *appModel);
    } catch (...) {
        // The snapshot was sound, but the entry action of its view failed.
        run<RestoreLevelSnapshotCommand>();
        throw;
    }
}

void LoadAndPrepareScenarioCommand::resumePlay() {
    scenarioModel->setIsPreparing(false);
    run<ClearCurrentScenarioCommand, PickSuitableHintCommand, StartInactivityTimerCommand>();
    // A save during the loading has stopped the session; if none has, its time so far must be kept.
    run<StopSessionTimeCounterCommand, StartOrStopSessionCounterCommand>();
}

void StartScenarioPlaybackCommand::execute() {
    scenarioModel->startPlayback();
}

void ExecuteScenarioActionCommand::execute() {
    if (!scenarioModel->playing())
        return;
    try {
        RunAliasedCommand::run(*commandMapper, scenarioModel->currentActionCommandClass(),
                               scenarioModel->currentActionCommandData());
    } catch (...) {
        // Nothing else would end the walkthrough, which holds the player's input.
        scenarioModel->playbackComplete();
        throw;
    }
    run<GotoNextScenarioActionCommand>();
}

void GotoNextScenarioActionCommand::execute() {
    if (!scenarioModel->playing())
        return;
    if (scenarioModel->hasNextAction())
        scenarioModel->gotoNextAction();
    else
        scenarioModel->playbackComplete();
}

void KeepScenarioStepCommand::execute() {
    if (walkthroughKeepsItsResult())
        levelModel->setCurrentScenarioStep(scenarioModel->currentStep());
}

void KeepScenarioCompleteCommand::execute() {
    if (walkthroughKeepsItsResult())
        levelModel->setCurrentScenarioStep(std::ssize(scenarioModel->currentScenarioVo()->scenarioActionList));
}

void StopScenarioPlaybackCommand::execute() {
    if (scenarioModel->currentScenarioVo())
        scenarioModel->stopPlayback();
}

void ClearCurrentScenarioCommand::execute() {
    levelModel->setCurrentScenarioId({});
}

void StartScenarioRecordCommand::execute() {
    // The player is asked first: when it refuses a second record, the first one's way back must stay mapped.
    scenarioModel->startRecord(ScenarioConfigVoBuilder().build(), levelModel->snapshot());
    run<GetAndMapLevelSnapshotCommand>();
}

void StopScenarioRecordCommand::execute() {
    if (!ensure(scenarioModel->recording(), "Cannot stop recording: no scenario is being recorded."))
        return;

    const std::string json = toJson(scenarioModel->stopRecord());
    runtime().desktop().setClipboardText(json);
    logsce("Scenario copied to clipboard!");
    runtime().desktop().offerFile(suggestedFileName(), json);
    run<RestoreLevelSnapshotCommand>();
}

std::string StopScenarioRecordCommand::suggestedFileName() const {
    const auto item = levelModel->lastInteractedItem();
    if (!item)
        return {};
    const OptionalText action = item->lastActionWithMe();
    return item->id() + (action ? "_" + *action : "") + ".json";
}

} // namespace escape
