/*
 * Moves a level's state between its models and the player's store, with separate keys for the
 * snapshot, the stars and the hints. Loading the level or its stars prefers a snapshot handed to
 * the command over the stored one. Changes only set a flag; SaveLevelChangesCommand later turns
 * that flag into a save, which clears it once the level is stored.
 */
#include "escape/commands/game/LevelProgressCommands.h"

#include "escape/commands/game/PlayTimeCommands.h"

namespace escape {

void setSnapshotWithoutSaving(ILevelModel& level, const Value& snapshot, IAppModel& app) {
    // Puts back the earlier value instead of plain true, so saving that was already off stays off.
    const ScopeExit restoreSaving([&app, saves = app.saveProgress()] { app.setSaveProgress(saves); });
    app.setSaveProgress(false);
    level.setSnapshot(snapshot);
}

void LoadLevelProgressCommand::execute() {
    if (snapshot.isSet())
        levelModel->setSnapshot(snapshot.value());
    else if (const Value stored = load(levelKey()); isResumable(stored))
        levelModel->setSnapshot(stored);
    else
        startAnew();
}

/// A level started anew has no star's screen of an earlier play to bring back.
void LoadLevelProgressCommand::startAnew() {
    levelModel->resetToInitial();
    levelModel->levelStarListModel()->starSeen();
}

bool LoadLevelProgressCommand::isResumable(const Value& stored) const {
    // A record without a location list counts as nothing stored and is passed over without a log
    // line.
    if (!stored["locationList"].present())
        return false;
    const OptionalText fault = levelModel->snapshotFault(stored);
    if (fault)
        log(formatText("Cannot restore the stored progress of {}: {}", levelModel->id(), fault));
    return !fault;
}

void LoadLevelStarsCommand::execute() {
    if (const Value stars = snapshot.isSet() ? snapshot.value() : load(starsKey()); stars.present())
        levelModel->levelStarListModel()->setSnapshot(stars);
    // Also runs when no stars were found, so the result then takes the count the level model
    // already has.
    levelResult->setCollectedStarsCount(levelModel->collectedStarsCount());
}

void LoadLevelHintsStateCommand::execute() {
    if (const Value stored = load(hintsKey()); stored.present())
        hintList->setSnapshot(stored);
}

void SaveLevelProgressCommand::execute() {
    if (!ensure(!levelModel->completed(), "Cannot save level progress. Level is completed.")) {
        // A completed level is not stored, but the flag is still cleared; otherwise
        // SaveLevelChangesCommand would try again on its next run.
        levelModel->setHasUnsavedChanges(false);
        return;
    }

    // The counter stops before the snapshot below is taken, and restarts at once unless a
    // walkthrough is playing or being prepared.
    commandMapper->executeCommand<StopSessionTimeCounterCommand>();
    if (!scenarioModel->playing() && !scenarioModel->isPreparing())
        commandMapper->executeCommand<StartSessionTimeCounterCommand>();

    // While saving is stopped the flag stays set, so a later run can still store the change.
    if (ensure(appModel->saveProgress(), "Cannot save level progress. Saving is stopped.")) {
        save(levelKey(), levelModel->snapshot());
        commandMapper->executeCommand<SaveLevelStarsCommand>();
        levelModel->setHasUnsavedChanges(false);
    }
}

void NoteLevelChangeCommand::execute() {
    levelModel->setHasUnsavedChanges(true);
}

void SaveLevelChangesCommand::execute() {
    if (levelModel->hasUnsavedChanges() && (isFreePlay() || playerMakesProgressInWalkthrough()))
        run<SaveLevelProgressCommand>();
}

void SaveLevelStarsCommand::execute() {
    save(starsKey(), levelModel->levelStarListModel()->snapshot());
}

void SaveLevelHintsStateCommand::execute() {
    save(hintsKey(), hintList->snapshot());
}

void ResetLevelToInitialCommand::execute() {
    levelModel->resetToInitial();
    levelModel->levelStarListModel()->starSeen();
}

void GetAndMapLevelSnapshotCommand::execute() {
    factory->mapToValue<Record>(levelModel->snapshot().record(), "levelSnapshot");
}

void RestoreLevelSnapshotCommand::execute() {
    // With its id in the snapshot, the walkthrough that just ended would start again.
    levelModel->setSnapshot(Record(*levelSnapshot).set("currentScenarioId", nullptr));
}

} // namespace escape
