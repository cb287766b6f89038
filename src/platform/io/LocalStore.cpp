/*
 * Keeps written records in memory until a commit hands them all to the store file in one call.
 * Reads look at the staged records first, then at the file. A failed commit leaves them staged,
 * and its error ends in failed(), which decides when to try again and when the listener hears of
 * it.
 */
#include "platform/io/LocalStore.h"

namespace platform {

LocalStore::LocalStore(const std::filesystem::path& dataFolder) : file(openStoreFile(dataFolder)) {}

LocalStore::~LocalStore() {
    try {
        // An exception that left the destructor would end the program, so it is logged instead.
        commitAtOnce();
    } catch (const std::exception& error) {
        logFailure(error.what());
    }
}

std::optional<std::string> LocalStore::read(std::string_view slot) {
    if (const auto kept = staged.find(slot); kept != staged.end())
        return kept->second;
    try {
        auto record = file->read(slot);
        if (file->startedAfresh())
            report(Trouble::StartedAfresh);
        return record;
    } catch (const std::exception&) {
        readHasFailed = true;
        throw;
    }
}

std::vector<std::string> LocalStore::slots() {
    std::set<std::string> names;
    try {
        for (std::string& name : file->slots())
            names.insert(std::move(name));
    } catch (const std::exception&) {
        readHasFailed = true;
        throw;
    }
    for (const auto& kept : staged)
        names.insert(kept.first);
    return {names.begin(), names.end()};
}

void LocalStore::write(std::string_view slot, std::string_view record) {
    staged.insert_or_assign(std::string(slot), std::string(record));
}

void LocalStore::commit(double now) {
    if (!staged.empty() && now >= nextTry)
        tryToCommit(now, false);
}

void LocalStore::commitAtOnce() {
    // Passing nextTry as the time skips the pause between tries that commit() observes.
    if (!staged.empty())
        tryToCommit(nextTry, true);
}

void LocalStore::onTrouble(std::function<void(Trouble)> newListener) {
    listener = std::move(newListener);
    for (const Trouble trouble : troubles)
        listener(trouble);
}

void LocalStore::tryToCommit(double now, bool waitForLock) {
    try {
        if (readHasFailed)
            throw Error("Cannot use {}: it could not be read, so it is left as it is", fileName);
        file->writeAll(staged, waitForLock);
        committed();
    } catch (const std::exception& error) {
        failed(error, now);
    }
    // Asked after a failure too, since a damaged file may have been set aside before the write
    // failed.
    if (file->startedAfresh())
        report(Trouble::StartedAfresh);
}

void LocalStore::committed() {
    for (std::size_t record = 0; record < staged.size(); ++record)
        log("Snapshot saved!");
    staged.clear();
    busySince.reset();
    lastCommitFailed = false;
}

void LocalStore::failed(const std::exception& error, double now) {
    if (dynamic_cast<const StoreBusy*>(&error)) {
        // Keeps the time of the first refusal: a store busy since 10.0 is reported from 12.0 on.
        // Until then nextTry stays as it was, so the next commit tries again.
        busySince = busySince.value_or(now);
        if (now - *busySince < patienceSeconds)
            return;
    } else {
        nextTry = now + retrySeconds;
    }
    // Logs the first of a row of failures; committed() clears the flag, so a later row is logged
    // again.
    if (!std::exchange(lastCommitFailed, true))
        logFailure(formatText("Progress is not being saved. {}", error.what()));
    report(Trouble::SavingFails);
}

void LocalStore::report(Trouble trouble) {
    if (troubles.insert(trouble).second && listener)
        listener(trouble);
}

} // namespace platform
