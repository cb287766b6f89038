/// The player's saves on this device: one text record for each named slot.
#pragma once

#include "platform/io/StoreFile.h"

#include <functional>
#include <set>

namespace platform {

/// Answers at once. What one frame writes reaches the file together, in one transaction, when the frame loop commits
/// it before the next frame is drawn: a kill leaves all of one interaction's records or none of them.
///
/// A store that another program holds is tried again at each commit, without waiting. Records that could not be
/// written stay here and are still read back, so the game goes on as the player left it. Once a read has failed
/// nothing more is written: the game would save a new player's progress over the one that it could not see.
class LocalStore {
public:
    static constexpr std::string_view fileName = "saves.db";
    /// How long a store held by another program is tried again before the player is told that saving fails.
    static constexpr double patienceSeconds = 2;
    /// Between tries of a store that refused for any other reason, such as a full disk.
    static constexpr double retrySeconds = 2;

    /// What the player is told of, once a run each.
    enum class Trouble { SavingFails, StartedAfresh };

    explicit LocalStore(const std::filesystem::path& dataFolder);
    /// Commits what is left, waiting a little for another program's lock.
    ~LocalStore();

    /// The record last written to the slot, whether or not it has reached the file yet. Throws when the file cannot
    /// be read.
    std::optional<std::string> read(std::string_view slot);
    /// The names of the slots that hold a record, in order, those not yet committed included.
    std::vector<std::string> slots();
    /// Kept for the next commit; a later write to the same slot replaces it.
    void write(std::string_view slot, std::string_view record);

    /// Writes everything kept since the last commit, if it is time to try. `now` is in seconds, on any steady clock.
    void commit(double now);
    /// As when the game is leaving: waits a little for another program's lock.
    void commitAtOnce();
    bool hasUncommitted() const { return !staged.empty(); }

    /// The listener hears each trouble once; one that happened before it was set is told at once.
    void onTrouble(std::function<void(Trouble)> listener);

private:
    void tryToCommit(double now, bool waitForLock);
    void committed();
    void failed(const std::exception& error, double now);
    void report(Trouble trouble);

    std::unique_ptr<StoreFile> file;
    StoreRecords staged;
    std::optional<double> busySince;
    double nextTry = 0;
    bool readHasFailed = false;
    bool lastCommitFailed = false;
    std::set<Trouble> troubles;
    std::function<void(Trouble)> listener;
};

} // namespace platform
