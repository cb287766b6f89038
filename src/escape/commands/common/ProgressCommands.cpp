/*
 * Copies the catalogue and the video allowance between memory and the local store, under keys made
 * from the user's id, and erases stored entries. Clearing leaves the models in memory as they are.
 */
#include "escape/commands/common/ProgressCommands.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"

namespace escape {

void SaveGameProgressCommand::execute() {
    if (catalogue)
        save(storeKeys::gameProgress(userId()), catalogue->snapshot());
    save(storeKeys::videoLimit(userId()), videoLimit->snapshot());
}

void LoadGameProgressCommand::execute() {
    if (const Value progress = load(storeKeys::gameProgress(userId())); progress.present()) {
        logcmd("Game progress loaded!");
        catalogue->setSnapshot(progress);
    }
    const Value allowance = load(storeKeys::videoLimit(userId()));
    logcmd(allowance.present() ? "Video limit loaded!" : "There are no video limit progress...");
    // Passed on even when nothing is stored, unlike the catalogue's progress above, which then
    // stays as it is.
    videoLimit->setSnapshot(allowance);
}

void ClearGameProgressCommand::execute() {
    erase(storeKeys::gameProgress(userId()));
    erase(storeKeys::videoLimit(userId()));
}

void ClearLevelProgressCommand::execute() {
    // An empty record is stored and the entry is kept. Past the first 21 levels, gatherLevelSlots
    // stops at the first one without a record, so a missing entry for level 21 would keep level 22
    // out of the cloud.
    save(storeKeys::level(levelId, userId()), Record());
    commandMapper->executeCommand<ClearLevelHintsStateCommand>();
}

void ClearLevelHintsStateCommand::execute() {
    // Without a level id of its own, the command clears the hints of the level preselected in the
    // lobby.
    erase(storeKeys::hints(levelId.isSet() ? *levelId : appModel->preSelectedLevelId().value_or(""), userId()));
}

void DebugClearAllCacheCommand::execute() {
    const bool isStarting = userId().empty();
    // Before the profile is in memory the user's id is empty, so the stored id is needed to form
    // the keys.
    eraseEntriesOf(isStarting ? load(storeKeys::userId)["userId"].textOr("") : userId());
    if (!isStarting && PlatformUtils::isInstalled())
        runtime().application().exit();
    else
        logcmd("Cache cleared.");
}

void DebugClearAllCacheCommand::eraseEntriesOf(const std::string& user) const {
    constexpr size_t levelCount = 50;
    for (const auto& key :
         {storeKeys::videoLimit(user), storeKeys::profile(user), storeKeys::settings, storeKeys::gameProgress(user)})
        erase(key);
    for (size_t index = 0; index < levelCount; ++index) {
        erase(storeKeys::level(numberedLevelId(index), user));
        erase(storeKeys::stars(numberedLevelId(index), user));
    }
}

} // namespace escape
