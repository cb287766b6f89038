/*
 * Runs foreign configurations, hints, scenarios and snapshots through the models of a level.
 * Parsing and building may refuse an input with an Error, whereas play and restore work under
 * mustNotThrow, where an Error is a finding. The readers of hints, scenarios and snapshots use the
 * baked first level, so only one kind of data is foreign at a time. Each read makes its own
 * Models, so no model lives on into the next input.
 */
#include "escape/commands/CommandAliases.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/level/LevelVo.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "fuzz/Models.h"

namespace fuzz {
namespace {

Ref<ILevelModel> startLevel(Models& models, const Ref<LevelVo>& data) {
    const auto level = models.create<ILevelModel>(data);
    level->resetToInitial();
    return level;
}

Ref<ILevelModel> startFirstLevel(Models& models) {
    // Parsed once and shared, while each call makes a new level from it.
    static const auto data = make<LevelVo>(parseJson(bakedFiles("levels/level_0/config.json").at(0)));
    return startLevel(models, data);
}

// Ignores the order and the conditions a player would be bound by: each location is entered and
// each item used, whatever the condition check answers.
void useEverything(ILevelModel& level) {
    for (const auto& location : level.locationList()) {
        level.gotoLocation(location->id()).currentLocation()->gotoNextView();
        level.resetPreviousViewItemsStates();
    }
    for (const auto& item : level.itemList()) {
        level.extraConditionMet(item->extraConditionList(), ExtraConditionVo::CONDITION_STATE_CHANGE);
        item->interactionOccurred();
        item->nextState().unlock();
        // Read after nextState, so the branch follows the state just entered. An item already
        // collected is used up, and another is collected and selected if it can be.
        if (item->collected())
            level.itemConsumed(item);
        else if (item->collectable())
            level.itemCollected(item).setSelectedItem_20(item);
    }
    for (const auto& miniGame : level.miniGameList())
        miniGame->complete();
}

/// A level that has started can be played, saved and restored.
void play(ILevelModel& level) {
    mustNotThrow([&] {
        useEverything(level);
        // The snapshot passes through text, as a saved one would, so what is lost or changed in
        // writing shows up here.
        level.setSnapshot(parseJson(toJson(level.snapshot())));
    });
}

void restore(ILevelModel& level, const Value& snapshot) {
    // snapshotFault decides: a fault it reports is a refusal, but once it finds none, setSnapshot
    // has to succeed.
    if (const OptionalText fault = level.snapshotFault(snapshot))
        throw Error(*fault);
    mustNotThrow([&] { level.setSnapshot(snapshot); });
}

void readLevel(std::string_view input) {
    Models models;
    play(*startLevel(models, make<LevelVo>(parseJson(input))));
}

void readHints(std::string_view input) {
    Models models;
    const auto hints = models.create<IHintListModel>(make<HintListVo>(parseJson(input)));
    // Hints that were accepted must also accept the snapshot they make themselves.
    mustNotThrow([&] { hints->setSnapshot(hints->snapshot()); });
    const auto level = startFirstLevel(models);
    // Outside mustNotThrow, so an Error raised while judging a hint counts as a refusal.
    for (const auto& hint : hints->list())
        hint->suits(*level);
}

void readScenario(std::string_view input) {
    const auto scenario = make<ScenarioVo>(parseJson(input));
    Models models;
    const auto player = models.create<IScenarioPlayerModel>();
    player->preparePlayback(scenario).startPlayback();
    while (player->hasNextAction())
        player->gotoNextAction();
    // The snapshot is tried only when the scenario says that it starts from one.
    if (scenario->config->useScenarioSnapshot)
        restore(*startFirstLevel(models), scenario->startFromSnapshot);
}

void readSnapshot(std::string_view input) {
    const Value snapshot = parseJson(input);
    Models models;
    const auto level = startFirstLevel(models);
    restore(*level, snapshot);
    // The stars get the whole level snapshot, once the level itself has accepted it.
    mustNotThrow([&] { level->levelStarListModel()->setSnapshot(snapshot); });
    play(*level);
}

Texts snapshotsOfFirstLevel() {
    Models models;
    const auto level = startFirstLevel(models);
    // Each stage is written out at once, because the same level goes on changing. The seeds are a
    // fresh level, a used one, and the star list alone after a star was collected.
    Texts snapshots{toJson(level->snapshot())};
    useEverything(*level);
    snapshots.push_back(toJson(level->snapshot()));
    snapshots.push_back(toJson(level->starCollected("star").levelStarListModel()->snapshot()));
    return snapshots;
}

} // namespace

std::vector<Reader> levelReaders() {
    return {
        {"level", [] { return bakedFiles("levels/.*/config.json"); }, readLevel},
        {"hints", [] { return bakedFiles("levels/.*/hints.json"); }, readHints},
        {"scenario", [] { return bakedFiles("levels/.*/scenarios/.*"); }, readScenario},
        {"snapshot", snapshotsOfFirstLevel, readSnapshot},
    };
}

} // namespace fuzz
