/*
 * Keeps saved games and key-value texts as files whose paths all come from `cloudFile`. A saved
 * game is two files, the content and an `.about` file with the other fields, and access to them
 * runs inside `attempt`, which turns a lost connection or an exception into a Status. The
 * key-value store uses the same folder and extension as the content, so its keys have to differ
 * from the games' names.
 */
#include "platform/services/standins/LocalCloud.h"

#include "platform/Runtime.h"
#include "platform/io/Files.h"
#include "platform/services/NetworkInfo.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int serviceFailure = 1;

/// A name can come from a server's configuration, so it is escaped and cannot lead out of the folder.
fs::path cloudFile(std::string_view name, std::string_view extension = ".json") {
    // Other bytes become a percent sign and two hex digits, so "a/b.c" gives "a%2Fb%2Ec". The
    // percent sign is itself escaped, as "%25", which keeps different names from giving the same
    // text.
    std::string escaped;
    // The bytes are taken as unsigned because `isalnum` is undefined for the negative values that
    // a plain char can hold.
    for (const unsigned char letter : name) {
        if (std::isalnum(letter) || letter == '_' || letter == '-')
            escaped += static_cast<char>(letter);
        else
            escaped += formatText("%{:02X}", letter);
    }
    return runtime().options().cloudDir / escaped.append(extension);
}

std::optional<std::string> textOfFile(const fs::path& file) {
    if (!fs::exists(file))
        return {};
    return std::string(asText(readFile(file)));
}

void writeGame(const SavedGame& game) {
    writeFile(cloudFile(game.uniqueName), game.content);
    // The time is taken from the clock here; the `lastModified` of the game passed in is ignored.
    writeFile(cloudFile(game.uniqueName, ".about"),
              toJson(Record{{"description", game.description},
                            {"playedTime", game.playedTime},
                            {"progress", game.progress},
                            {"lastModified", runtime().environment().wallTime()}}));
}

SavedGame readGame(const std::string& name) {
    // A name that was never saved is no error: an empty object stands in for the missing file, and
    // the game comes back with empty content and a `lastModified` of 0.
    const Value about = parseJson(textOfFile(cloudFile(name, ".about")).value_or("{}"));
    return {.uniqueName = name,
            .content = textOfFile(cloudFile(name)).value_or(""),
            .description = about["description"].textOr(""),
            .playedTime = about["playedTime"].toInt(),
            .progress = about["progress"].toInt(),
            .lastModified = about["lastModified"].numberOr(0)};
}

} // namespace

void LocalSavedGames::save(const SavedGame& game, ConflictPolicy) {
    // Written at once: a real service finishes a save that was handed to it even when the game then quits.
    const Status status = attempt([&] { writeGame(game); });
    later([this] { events.saveStarted(); });
    later([this, status] { events.saveEnded(status); });
}

void LocalSavedGames::load(const std::string& uniqueName) {
    later([this] { events.loadStarted(); });
    // The name is copied, as the caller's string may be gone when this runs.
    later([this, uniqueName] {
        SavedGame game;
        const Status status = attempt([&] { game = readGame(uniqueName); });
        // After a failure the game is still as constructed, so the listener gets an empty one
        // beside the failed status.
        events.loadEnded(status, game);
    });
}

SavedGames::Status LocalSavedGames::attempt(const std::function<void()>& access) const {
    // Returns before `access` is called, so nothing is read or written.
    if (answers("fail") || !runtime().services().network->isConnected())
        return {serviceFailure, "The service cannot be reached"};
    try {
        access();
        return {};
    } catch (const std::exception& error) {
        return {serviceFailure, error.what()};
    }
}

std::optional<std::string> LocalCloudStore::text(const std::string& key) const {
    return textOfFile(cloudFile(key));
}

void LocalCloudStore::setText(const std::string& key, const std::string& text) {
    // A store that is full leaves the key's earlier text in place, and the caller learns of it
    // from the event alone.
    if (answers("full"))
        later([this] { listener(Event::QuotaExceeded); });
    else
        writeFile(cloudFile(key), text);
}

void LocalCloudStore::synchronize() {
    if (answers("fail"))
        throw Error("The cloud store cannot be reached");
    // The exchange sets the flag and yields its old value, so just the first call to get here
    // sends the event. A call that threw above does not count.
    if (!std::exchange(hasSynchronized, true))
        later([this] { listener(Event::InitialSync); });
}

} // namespace platform
