/*
 * Carries a level from its start to its recorded win, with the catalogue holding the levels and
 * the level result holding the current run. Starting a level empties that result, so a win has to
 * be recorded before the next start. Recording copies the stars, rates the time, unlocks the next
 * level and saves last, so that the save comes after all three changes.
 */
#include "escape/commands/lobby/LevelFlowCommands.h"

#include "escape/commands/Tracking.h"
#include "escape/commands/common/ProgressCommands.h"
#include "escape/commands/lobby/LobbyStateCommands.h"
#include "escape/utils/RatingUtils.h"

namespace escape {

void StartLevelCommand::execute() {
    const auto level = catalogue->currentLevel();
    if (!level)
        return logcmd("Cannot start level. No level selected!");
    if (level->underConstruction())
        return logcmd("Cannot start level. It is under construction!");

    // Both refusals come before this point, so a refused start leaves the last result and the
    // current level id untouched.
    levelResult->reset();
    levelResult->setIsFirstLevel(catalogue->currentLevelIsFirst());
    appModel->setCurrentLevelId(appModel->preSelectedLevelId());
    trackStart(level->id());
}

void StartLevelCommand::trackStart(const std::string& levelId) const {
    constexpr AnalyticsEvent start = AnalyticsEventEnum::LEVEL_START;
    track(*analytics, levelId, start.category, "Level started");
    track(*analytics, start.label, start.label, "start: " + levelId);
}

void ClearLevelProgressAndStartLevelCommand::execute() {
    // The stored progress is cleared before the start, so that the level does not begin with the
    // old run still in place.
    commandMapper->executeCommand<ClearLevelProgressCommand>({{"levelId", appModel->preSelectedLevelId()}});
    commandMapper->executeCommand<StartLevelCommand>();
}

// A level must be current in the catalogue when this runs.
void UpdateLevelDataListModelCommand::execute() {
    catalogue->currentLevel()->setCollectedStarsCount(levelResult->collectedStarsCount());
}

void UnlockNextLevelCommand::execute() {
    if (const auto next = catalogue->nextLevel())
        next->setLocked(false);
    else
        logcmd("Cannot unlock next level; there is no next level.");
}

void UnlockSpecificLevelCommand::execute() {
    catalogue->unlockLevel(id, true);
    commandMapper->executeCommand<SaveGameProgressCommand>();
}

void RecordLevelCompleteCommand::execute() {
    commandMapper->executeCommand<UpdateLevelDataListModelCommand>();
    recordCompletion(*catalogue->currentLevel());
    commandMapper->executeCommand<UnlockNextLevelCommand>();
    commandMapper->executeCommand<SaveGameProgressCommand>();
}

void RecordLevelCompleteCommand::recordCompletion(ILevelDataModel& level) const {
    const int rating = RatingUtils::getUserLevelStars(levelResult->totalPlayTime(), level.averageCompleteTime());
    // An equal rating is recorded too: with 2 stored, a new 2 or 3 goes through, while a 1 is only
    // logged and the stored 2 stays.
    if (rating < level.completeRating())
        logcmd(
            formatText("New rating is lower than old rating: new = {}; current = {}", rating, level.completeRating()));
    else
        level.setComplete(true, rating);
}

void LobbyLevelCompleteProxyCommand::execute() {
    commandMapper->executeCommand<ChangeLobbyStateCommand>(lobbyStateData(LobbyState::LEVEL_COMPLETE_MENU));
}

} // namespace escape
