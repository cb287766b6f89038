/*
 * Puts LocalStore through restarts, damage, a full disk and competing programs, using a real
 * SQLite file in a temporary folder. A written record can be read from the store at once, but
 * reaches the file with commit or when the store is destroyed. commit is given the time in
 * seconds, so tests step through retries and patience without waiting. storedIn shows what the
 * file holds, while Told gathers the troubles reported to the player.
 */
#include "platform/io/LocalStore.h"
#include "platform/io/Files.h"
#include "platform/io/Owned.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

namespace platform {
namespace {

using namespace base;
using namespace support;
using Trouble = LocalStore::Trouble;

/// Makes every write that would grow a file past a small size fail, as on a full disk.
auto fillDisk() {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{64 * 1024, before.rlim_max};
    // Without this the first write past the limit would end the process; ignored, the signal
    // leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The caller must keep the result in a variable, because its destruction lifts the limit.
    return ScopeExit([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

/// Another program that has the game's database open, as a backup tool or a curious player would.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& data) {
        sqlite3* opened = nullptr;
        sqlite3_open((data / "saves.db").c_str(), &opened);
        connection.reset(opened);
    }

    void run(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, &message) != SQLITE_OK)
            throw Error("The other program failed: {}", std::string(message ? message : ""));
    }

private:
    Owned<sqlite3, sqlite3_close> connection;
};

// A second store on the same folder sees only what was committed to the file, not what the first
// still holds in memory.
std::optional<std::string> storedIn(const std::filesystem::path& data, std::string_view slot) {
    return LocalStore(data).read(slot);
}

struct Told {
    explicit Told(LocalStore& store) {
        store.onTrouble([this](Trouble trouble) { troubles.push_back(trouble); });
    }
    std::vector<Trouble> troubles;
};

TEST(LocalStore, RecordsOutliveTheGameWhateverTheirSlotIsCalled) {
    const TemporaryFolder data;
    // Pasted into an SQL statement, the quote would end the text and the rest would drop the
    // table.
    const std::string hostile = "x'); DROP TABLE entries; --";
    {
        LocalStore store(data.path / "new");
        store.write("user", "old");
        store.commit(0);
        // No commit follows these two writes, so the store's destructor has to save them.
        store.write("user", "Ключ");
        store.write(hostile, "");
    }
    LocalStore store(data.path / "new");
    EXPECT_EQ(store.read("user"), "Ключ");
    EXPECT_EQ(store.read(hostile), "");
    EXPECT_EQ(store.read("never"), std::nullopt);
}

TEST(LocalStore, TheRecordsOfOneCommitReachTheFileAllOrNone) {
    const TemporaryFolder data;
    const CapturedLog log;
    LocalStore store(data.path);
    store.write("coins", "3");
    store.commit(0);
    // The trigger makes one of the two records fail inside the commit, so coins must stay at 3 in
    // the file as well.
    OtherProgram(data.path).run("CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN new.slot = 'hints' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    store.write("coins", "2");
    store.write("hints", "bought");
    EXPECT_EQ(store.read("coins"), "2");
    store.commit(1);
    EXPECT_EQ(storedIn(data.path, "coins"), "3");
    EXPECT_EQ(storedIn(data.path, "hints"), std::nullopt);
    EXPECT_TRUE(store.hasUncommitted());
    EXPECT_EQ(std::ranges::count(log.lines, "Snapshot saved!"), 1);
}

TEST(LocalStore, EachDamagedDatabaseIsKeptAsideAndThePlayerIsToldOnce) {
    const TemporaryFolder data;
    const CapturedLog log;
    {
        LocalStore store(data.path);
        store.write("user", std::string(20000, 'x'));
    }
    auto torn = readFile(data.path / "saves.db");
    // The first 4096 bytes stay whole, so the file still begins like a database and the damage
    // comes to light further in.
    std::fill(torn.begin() + 4096, torn.end(), 0xAB);
    const auto foreign = toBytes(std::string(500, '?'));

    for (const auto& damaged : {torn, foreign}) {
        writeFile(data.path / "saves.db", damaged);
        LocalStore store(data.path);
        const Told told(store);
        EXPECT_EQ(store.read("user"), std::nullopt);
        EXPECT_EQ(store.read("other"), std::nullopt);
        store.write("user", "fresh");
        store.commit(0);
        EXPECT_EQ(storedIn(data.path, "user"), "fresh");
        EXPECT_THAT(told.troubles, ElementsAre(Trouble::StartedAfresh));
    }
    EXPECT_EQ(readFile(data.path / "saves.db.damaged"), torn);
    EXPECT_EQ(readFile(data.path / "saves.db.damaged2"), foreign);
    EXPECT_THAT(log.lines, Contains(HasSubstr("starts afresh")));
}

TEST(LocalStore, AFullDiskKeepsTheEarlierRecordAndTheNewOneIsWrittenOnceThereIsRoom) {
    const TemporaryFolder data;
    const std::string large(1 << 20, 'x');
    LocalStore store(data.path);
    const Told told(store);
    store.write("user", "earlier");
    store.commit(0);
    writeFile(data.path / "cloud", "earlier");
    {
        const auto full = fillDisk();
        store.write("user", large);
        store.commit(1);
        EXPECT_THAT(errorOf([&] { writeFile(data.path / "cloud", large); }), HasSubstr("Cannot write"));
    }
    EXPECT_THAT(told.troubles, ElementsAre(Trouble::SavingFails));
    EXPECT_EQ(storedIn(data.path, "user"), "earlier");
    EXPECT_EQ(store.read("user"), large);
    EXPECT_EQ(asText(readFile(data.path / "cloud")), "earlier");

    // The write failed at time 1. Half the retry interval later the store does not try, though
    // there is room again; at the full interval it does.
    store.commit(1 + LocalStore::retrySeconds / 2);
    EXPECT_TRUE(store.hasUncommitted());
    store.commit(1 + LocalStore::retrySeconds);
    EXPECT_EQ(storedIn(data.path, "user"), large);
    EXPECT_THAT(told.troubles, ElementsAre(Trouble::SavingFails));
}

TEST(LocalStore, AStoreThatAnotherProgramHoldsIsTriedAgainAndThePlayerToldWhenItStaysHeld) {
    const TemporaryFolder data;
    const CapturedLog log;
    LocalStore store(data.path);
    const Told told(store);
    store.write("user", "earlier");
    store.commit(0);
    OtherProgram other(data.path);
    other.run("BEGIN IMMEDIATE");

    store.write("user", "later");
    // The first failure is at 10, so patience is counted from there and the loop stops just short
    // of its end.
    for (double now = 10; now < 10 + LocalStore::patienceSeconds; now += 0.5)
        store.commit(now);
    EXPECT_TRUE(store.hasUncommitted());
    EXPECT_THAT(told.troubles, IsEmpty());
    store.commit(10 + LocalStore::patienceSeconds);
    EXPECT_THAT(told.troubles, ElementsAre(Trouble::SavingFails));
    EXPECT_THAT(log.lines, Contains(HasSubstr("another program holds it")));

    other.run("COMMIT");
    store.commit(13);
    EXPECT_FALSE(store.hasUncommitted());
    EXPECT_EQ(storedIn(data.path, "user"), "later");
}

TEST(LocalStore, TheLogStaysBoundedWhileAnotherProgramReadsAndShrinksWhenItStops) {
    const TemporaryFolder data;
    const auto log = data.path / "saves.db-wal";
    LocalStore store(data.path);
    const Told told(store);
    store.write("start", "");
    store.commit(0);
    OtherProgram reader(data.path);
    // BEGIN alone locks nothing; the SELECT opens a snapshot, and SQLite cannot start the log over
    // while a reader still needs it.
    reader.run("BEGIN; SELECT count(*) FROM entries");

    const std::string level(256 * 1024, 'l');
    // Forty saves of 256 KiB make 10 MiB, twice the bound, so the store has to stop writing at
    // some point.
    for (int save = 0; save < 40; ++save) {
        store.write("level", level + std::to_string(save));
        store.commit(save);
        EXPECT_LE(std::filesystem::file_size(log), 5 * 1024 * 1024);
    }
    EXPECT_THAT(told.troubles, ElementsAre(Trouble::SavingFails));

    reader.run("COMMIT");
    store.commit(100);
    EXPECT_FALSE(store.hasUncommitted());
    EXPECT_LE(std::filesystem::file_size(log), 1024 * 1024);
    EXPECT_EQ(storedIn(data.path, "level"), level + "39");
}

TEST(LocalStore, WhatCouldNotBeReadIsNotWrittenOver) {
    const TemporaryFolder data;
    const CapturedLog log;
    const auto file = data.path / "saves.db";
    LocalStore(data.path).write("user", "veteran");

    LocalStore store(data.path);
    std::filesystem::rename(file, data.path / "away");
    // A folder in the file's place makes reading fail without harming the records, which are moved
    // back before the write.
    std::filesystem::create_directories(file / "obstacle");
    EXPECT_THAT(errorOf([&] { store.read("user"); }), HasSubstr("saves.db"));
    std::filesystem::remove_all(file);
    std::filesystem::rename(data.path / "away", file);

    // The store never learned what this slot held, so it must not replace it, although the file
    // can be written again.
    store.write("user", "newcomer");
    store.commit(0);
    EXPECT_THAT(log.lines, Contains(HasSubstr("could not be read")));
    EXPECT_EQ(storedIn(data.path, "user"), "veteran");
}

} // namespace
} // namespace platform
