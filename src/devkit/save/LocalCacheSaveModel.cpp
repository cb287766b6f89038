/*
 * Keeps each snapshot in the local store as a JSON record under the key "snapshot". save wraps and
 * writes it, load puts what it reads into loaded, and both call done before they return. Trouble
 * in the store takes another path, from the listener set in init to announce.
 */
#include "devkit/save/LocalCacheSaveModel.h"

#include "platform/Runtime.h"
#include "platform/io/LocalStore.h"
#include "platform/io/Tasks.h"

namespace devkit {

namespace {

Value readSnapshot(const std::string& slot) {
    try {
        // An empty slot is read as "{}" and so gives none without a warning. Text that cannot be
        // parsed also gives none, but is logged, and the slot is left as it is.
        const Value stored = parseJson(runtime().localStore().read(slot).value_or("{}"))["snapshot"];
        return stored.truthy() ? stored : Value();
    } catch (const std::exception& error) {
        log(formatText("Warning: cannot load snapshot '{}': {}", slot, error.what()));
        return {};
    }
}

} // namespace

void LocalCacheSaveModel::init() {
    AbstractSaveModel::init();
    // Told between frames, as the frame loop finds out when it commits, and never inside the call that saved.
    const Callback<LocalStore::Trouble> announcing(this, &LocalCacheSaveModel::announce);
    runtime().localStore().onTrouble([announcing](LocalStore::Trouble trouble) {
        runtime().tasks().post(Callback<>::unowned([announcing, trouble] { announcing(trouble); }));
    });
}

void LocalCacheSaveModel::announce(LocalStore::Trouble trouble) {
    bubbleMessage(trouble == LocalStore::Trouble::SavingFails ? SaveModelMessage::SAVING_FAILS
                                                              : SaveModelMessage::STARTED_AFRESH);
}

/// The record reaches the file with the others of its frame, and the store reports that.
ISaveModel& LocalCacheSaveModel::save(const std::string& slot, const Value& snapshot, const Callback<>& done) {
    runtime().localStore().write(slot, toJson(Record{{"snapshot", snapshot}}));
    // This says that the store has taken the record, not that it is in the file yet.
    done();
    return *this;
}

std::vector<std::string> LocalCacheSaveModel::slots() const {
    try {
        return runtime().localStore().slots();
    } catch (const std::exception& error) {
        log(formatText("Warning: cannot list the snapshots: {}", error.what()));
        return {};
    }
}

std::optional<std::string> LocalCacheSaveModel::setAside(const std::string& slot) {
    auto& store = runtime().localStore();
    // The text is copied without parsing, as a damaged record may not be valid JSON.
    const auto damaged = store.read(slot);
    if (!damaged)
        return std::nullopt;
    std::string aside = std::string(asidePrefix) + slot;
    // Looks for a free name, so that earlier copies are kept: for "game" it tries "damaged_game",
    // then "damaged_game_2", then "damaged_game_3".
    for (int number = 2; store.read(aside); ++number)
        aside = formatText("{}{}_{}", asidePrefix, slot, number);
    try {
        store.write(aside, *damaged);
        return aside;
    } catch (const std::exception& error) {
        log(formatText("Warning: cannot keep slot '{}' aside: {}", slot, error.what()));
        return std::nullopt;
    }
}

ISaveModel& LocalCacheSaveModel::load(const std::string& slot, const Callback<>& done) {
    // Replaced even when nothing is found, so that snapshot does not go on showing an earlier
    // slot.
    loaded = readSnapshot(slot);
    log(loaded.present() ? "Snapshot loaded!" : "There is no saved snapshot with name '" + slot + "'");
    done();
    return *this;
}

} // namespace devkit
