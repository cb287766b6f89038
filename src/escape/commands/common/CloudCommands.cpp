/*
 * Carries progress between the device and the cloud as one record with the parts user, game and
 * levels. Saving, comparing and merging all gather the device's side through the same method, so
 * the two sides have the same shape. A comparison that finds the cloud ahead leads to an offer,
 * whose alert hands the compared record on to the merge. The merge stores what it takes over and
 * also sets the profile and the catalogue in memory, or a later save would bring the old values
 * back.
 */
#include "escape/commands/common/CloudCommands.h"

#include "escape/commands/common/ExitCommands.h"
#include "escape/commands/common/ProgressCommands.h"
#include "escape/models/cloud/CloudSnapshot.h"

namespace escape {

Value CloudCommand::gatherSnapshot(const Value& game) const {
    return Record{{"user", userModel->snapshot()}, {"game", game}, {"levels", gatherLevelSlots()}};
}

// A slot's index is its level's number, so levels without a record hold their place as null. With
// records for 0 and 3 only, the list has 21 entries, 19 of them null. With 21 and 22 stored too,
// the walk ends at 23 and returns 23 entries.
List CloudCommand::gatherLevelSlots() const {
    constexpr size_t slotsAlwaysPresent = 21;
    List slots;
    while (true) {
        const std::string levelId = numberedLevelId(slots.size());
        Value slot = load(storeKeys::level(levelId, userId()));
        if (slot.isNull() && slots.size() >= slotsAlwaysPresent)
            return slots;
        // Hints are stored under their own key and travel inside the slot. A level without a
        // record travels without its hints.
        if (const Value hints = load(storeKeys::hints(levelId, userId())); slot.present() && hints.present())
            slot = Record(slot.record()).set("hints", hints);
        slots.push_back(std::move(slot));
    }
}

void RemoteSaveGameSnapshotCommand::execute() {
    if (!remoteStore->initialized() || remoteStore->isPending())
        return;
    if (!sync->mayOverwriteCloud()) {
        sync->fetchAfterFailure();
        return logcmd("Cannot save to the cloud before its progress has been compared with the local one.");
    }
    // The game part is read back from the store below, so the catalogue has to be written first.
    // In a level, where there is no catalogue, the progress stored earlier is sent.
    commandMapper->executeCommand<SaveGameProgressCommand>();
    remoteStore->save2(gatherSnapshot(load(storeKeys::gameProgress(userId()))));
}

void CheckIfNeedToMergeSnapshotsCommand::execute() {
    if (!remoteStore->initialized())
        return logcmd("Save game model is not initialized!");
    const Value cloud = remoteStore->snapshot();
    if (cloud.isNull() || !sync->awaitsComparison())
        return;

    // Marked before the verdict, so a damaged or an older cloud record settles the comparison as
    // well.
    sync->markCompared();
    if (!isWellFormedCloudSnapshot(cloud))
        log("Cannot use the cloud's progress: its record is damaged.");
    else if (isCloudAhead(cloud, gatherSnapshot(catalogue->snapshot())))
        commandMapper->executeCommand<OfferCloudSnapshotCommand>({{"latestSnapshot", cloud}});
    else
        logcmd("Latest snapshot is LOCAL snapshot");
}

void OfferCloudSnapshotCommand::execute() {
    auto alert = alertOf("alert_use_remote_progress_title", "alert_use_remote_progress_text");
    alert.cancelLabel = texts->get("alert_common_cancel");
    alert.okCommand = classOf<MergeSnapshotsCommand>;
    // The alert carries the record that was compared, so the merge does not depend on what the
    // cloud holds by the time the player answers.
    alert.okParams = Record{{"latestSnapshot", latestSnapshot.value()}};

    const auto offer = alert.build();
    sync->markOffered(offer, alertModel.get());
    show(offer);
}

void MergeSnapshotsCommand::execute() {
    const Value& cloud = latestSnapshot.value();
    // Checked before the level is left and before the first write, so a damaged record changes
    // nothing on the device.
    if (!isWellFormedCloudSnapshot(cloud))
        return logcmd("Cannot take over a damaged record.");

    leaveRunningLevel();
    // Gathered only after the level is left, because leaving it stores progress that the merge has
    // to weigh.
    const Value local = gatherSnapshot(catalogue->snapshot());
    if (merge::takesCloudProfile(cloud["user"], local["user"]))
        takeOver(cloud["user"], storeKeys::profile(userId()), *userModel);
    takeOver(merge::games(cloud["game"], local["game"]), storeKeys::gameProgress(userId()), *catalogue);
    takeOverLevelSlots(merge::slots(cloud["levels"], local["levels"]).list());
    commandMapper->executeCommand<LoadGameProgressCommand>();
    appModel->update();
}

/// A level saves as it is left, and lives on through the fade; nothing of it may overwrite what is taken over.
void MergeSnapshotsCommand::leaveRunningLevel() const {
    // Not by the application's update, which a level that is still loading does not hear.
    if (appModel->currentLevelId())
        commandMapper->executeCommand<ExitLevelCommand>();
    // Leaving clears the level id and raises this flag, so a level that was left earlier and is
    // still fading is caught too. Saving is turned off after the exit, which still makes its own
    // save.
    if (appModel->isLeavingLevel())
        appModel->setSaveProgress(false);
}

void MergeSnapshotsCommand::takeOver(const Value& record, const std::string& key, IAppObjectModel& model) const {
    if (record.isNull())
        return;
    save(key, record);
    model.setSnapshot(record);
}

void MergeSnapshotsCommand::takeOverLevelSlots(const List& slots) const {
    for (size_t index = 0; index < slots.size(); ++index) {
        // Null means that there is nothing to take for this index; what the device has stored for
        // the level stays.
        if (slots[index].isNull())
            continue;
        save(storeKeys::level(numberedLevelId(index), userId()), slots[index]);
        save(storeKeys::hints(numberedLevelId(index), userId()), slots[index]["hints"]);
    }
}

} // namespace escape
