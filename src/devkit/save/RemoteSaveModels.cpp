/*
 * Keeps the player's progress as JSON in two different clouds behind one interface. Both models go
 * through initialize(), which registers listeners with the platform service, and then save() or
 * load(), which do nothing until the model is usable. The saved-game model sends a request and
 * finishes in saveEnded() or loadEnded(), with a pending flag between the two; the key-value model
 * finishes inside the call itself. Loaded text from either goes through takeSnapshot(), and the
 * outcome reaches callers as a bubbled SaveModelMessage, since the callback parameters are
 * ignored.
 */
#include "devkit/save/RemoteSaveModels.h"

#include "platform/Runtime.h"

namespace devkit {

namespace {

SavedGames& savedGames() {
    return *runtime().services().savedGames;
}

CloudStore& cloudStore() {
    return *runtime().services().cloudStore;
}

// Turns an exception into a logged false, so that callers can report failure as a message. What
// the action changed before it threw stays changed, and a throw of something not derived from
// std::exception still passes through.
bool attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        log("Error occurred!", error.what());
        return false;
    }
}

void logSavedGame(const SavedGame& game) {
    const std::string dashes(40, '-');
    log(dashes);
    log("Unique name: " + game.uniqueName);
    log("Description: " + game.description);
    log("Last modified: " + numberToText(game.lastModified));
    log(formatText("Played time: {}", game.playedTime));
    log(formatText("Progress value: {}", game.progress));
    log("Content: " + game.content);
    log(dashes);
}

} // namespace

bool AbstractRemoteSaveModel::takeSnapshot(const std::string& json) {
    Value parsed;
    try {
        // When parsing throws, the value keeps its default, which is no record. Broken JSON and
        // valid JSON of another kind, such as a list, are therefore both caught by the one
        // isRecord() test below.
        parsed = json.empty() ? Record() : parseJson(json);
    } catch (const Error& error) {
        loge(error.what());
    }
    isDamaged = !parsed.isRecord();
    if (!isDamaged)
        loaded = parsed;
    return !isDamaged;
}

ISaveModel& MobrixGoogleSaveModel::initialize() {
    // The isInitialized test makes a repeated call return here, so the listeners are registered
    // once.
    if (!enabled() || !signInModel->signedIn() || isInitialized) {
        log("ISignInModel is not signed in!");
        return *this;
    }
    savedGames().listen({.saveStarted = {this, [] { log("Saving snapshot started..."); }},
                         .saveEnded = {this, &MobrixGoogleSaveModel::saveEnded},
                         .loadStarted = {this, [] { log("Loading snapshot started..."); }},
                         .loadEnded = {this, &MobrixGoogleSaveModel::loadEnded}});
    isInitialized = true;
    return *this;
}

ISaveModel& MobrixGoogleSaveModel::save(const std::string& slot, const Value& snapshot, const Callback<>&) {
    // A request made while another runs is dropped without a message. The service's answer carries
    // no request of its own to match, so one flag is enough just as long as requests never
    // overlap.
    if (!isUsable() || pending)
        return *this;
    // Played time and progress are the same in each save, so they cannot tell two saves apart.
    const SavedGame game{.uniqueName = slot, .content = toJson(snapshot), .playedTime = 1, .progress = 1};
    // Set before the service is called: an answer that came during the call would clear the flag
    // first, and setting it afterwards would block later requests.
    pending = true;
    log("Saving snapshot: " + game.content);
    savedGames().save(game, SavedGames::ConflictPolicy::MostRecentlyModified);
    return *this;
}

ISaveModel& MobrixGoogleSaveModel::load(const std::string& slot, const Callback<>&) {
    if (!isUsable() || pending)
        return *this;
    pending = true;
    // Forgets the verdict on the previous text, so that a load which fails in the service does not
    // read as a damaged snapshot.
    isDamaged = false;
    savedGames().load(slot);
    return *this;
}

void MobrixGoogleSaveModel::saveEnded(const SavedGames::Status& status) {
    // Cleared before the message goes out, so that a listener can start the next save or load at
    // once.
    pending = false;
    log(status.succeeded() ? "Write saved game success!" : "Write saved game error!");
    bubbleMessage(status.succeeded() ? SaveModelMessage::SAVE_SUCCESS : SaveModelMessage::SAVE_ERROR);
}

void MobrixGoogleSaveModel::loadEnded(const SavedGames::Status& status, const SavedGame& game) {
    pending = false;
    if (!status.succeeded()) {
        log(formatText("Loading snapshot error! {} {}", status.code, status.message));
        return bubbleMessage(SaveModelMessage::LOAD_ERROR);
    }
    log("Loading snapshot complete!");
    logSavedGame(game);
    // A request that succeeded can still end in LOAD_ERROR, when its content is no JSON object;
    // foundDamagedSnapshot() then tells this case from a service failure.
    const bool taken = takeSnapshot(game.content);
    log(taken ? "Game snapshot: " + toJson(snapshot(), JsonLayout::Indented) : "Cannot parse JSON snapshot.");
    bubbleMessage(taken ? SaveModelMessage::LOAD_SUCCESS : SaveModelMessage::LOAD_ERROR);
}

ISaveModel& DaltrixICloudSaveModel::initialize() {
    if (const char* obstacle = obstacleToInitializing()) {
        log(obstacle);
        return *this;
    }
    // An exception from either call leaves the model uninitialised, so initialize() may be tried
    // again. Listening comes first, so that events raised by the synchronisation find their
    // listener.
    isInitialized = attempt([this] {
        cloudStore().listen({this, &DaltrixICloudSaveModel::onStoreEvent});
        cloudStore().synchronize();
    });
    return *this;
}

// Returns a string literal, which the caller need not free, or null when nothing stands in the
// way. The store is asked last, after the cheaper conditions held by the model.
const char* DaltrixICloudSaveModel::obstacleToInitializing() const {
    if (!enabled())
        return "Remote save game functionality disabled!";
    if (!signInModel->signedIn())
        return "ISignIn model is not signed in!";
    if (isInitialized)
        return "Already initialized!";
    return cloudStore().isSupported() ? nullptr : "CloudStorage is not supported!";
}

ISaveModel& DaltrixICloudSaveModel::save(const std::string& slot, const Value& snapshot, const Callback<>&) {
    // Being offline is refused silently, with neither SAVE_SUCCESS nor SAVE_ERROR. Loading has no
    // such test.
    if (!isUsable() || !networkMonitor->online())
        return *this;
    const bool saved = attempt([&] {
        cloudStore().setText(slot, toJson(snapshot));
        cloudStore().synchronize();
        log("Save success!");
    });
    bubbleMessage(saved ? SaveModelMessage::SAVE_SUCCESS : SaveModelMessage::SAVE_ERROR);
    return *this;
}

ISaveModel& DaltrixICloudSaveModel::load(const std::string& slot, const Callback<>&) {
    if (!isUsable())
        return *this;
    bool taken = false;
    isDamaged = false;
    attempt([&] {
        const auto text = cloudStore().text(slot);
        log("Loaded string: " + text.value_or("null"));
        // A slot without an entry counts as an empty record: it logs "null", passes "" on and ends
        // in LOAD_SUCCESS. If the store throws instead, taken stays false and LOAD_ERROR follows,
        // with isDamaged still false.
        taken = takeSnapshot(text.value_or(""));
        log(taken ? "Load success: " + toJson(snapshot(), JsonLayout::Indented) : "Cannot parse JSON!");
    });
    bubbleMessage(taken ? SaveModelMessage::LOAD_SUCCESS : SaveModelMessage::LOAD_ERROR);
    return *this;
}

// An exceeded quota is the one event passed on to listeners. Changed values are just logged, so
// the snapshot in memory stays as it is until the next load().
void DaltrixICloudSaveModel::onStoreEvent(CloudStore::Event event) {
    switch (event) {
    case CloudStore::Event::InitialSync: return log("initialSync");
    case CloudStore::Event::AccountChanged: return log("accChanged");
    case CloudStore::Event::ValuesChanged: return log("changed");
    case CloudStore::Event::QuotaExceeded: log("overQuota"); return bubbleMessage(SaveModelMessage::FAIL);
    }
}

void DaltrixICloudSaveModel::dispose() {
    // Replaces the callback, which points at this model, with an empty one before the base is
    // disposed.
    if (isInitialized)
        cloudStore().listen({});
    AbstractRemoteSaveModel::dispose();
}

} // namespace devkit
