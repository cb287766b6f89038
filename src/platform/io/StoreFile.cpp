/*
 * Keeps the records in one SQLite table, written in a single transaction for each commit.
 * SqliteStoreFile opens its Database on first use and sends access through withDatabase(), which
 * answers Damage by moving the files aside and trying once more with a new database. Other errors
 * go to the caller on a write, while a read first tries again over a read-only connection.
 * Database turns SQLite's status codes into Damage, StoreBusy or Error in check(), and the
 * recovery rests on that sorting.
 */
#include "platform/io/StoreFile.h"
#include "platform/io/Owned.h"

#include <sqlite3.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Not derived from std::exception, so handlers for ordinary errors let it pass; it has to be
// caught by its own type.
struct Damage {
    std::string reason;
};

/// Reading waits this long for another program; writing does so only on the way out.
constexpr int lockWaitMilliseconds = 2000;
/// While another program reads, the log cannot be folded back into the database, and grows with every save.
constexpr std::uintmax_t longestLog = 4 * 1024 * 1024;
constexpr const char* selectRecord = "SELECT record FROM entries WHERE slot = ?";

/// Even to be read, a database makes files beside itself, unless it is told that there is no log to look at.
std::string readOnlyAddress(const fs::path& file) {
    std::error_code noLog;
    // For a missing log file_size() answers the largest number, not zero, so the error code has to
    // be looked at as well.
    const bool hasLog = fs::file_size(file.string() + "-wal", noLog) > 0 && !noLog;
    // The percent sign must go first. Replaced last, it would spoil the other escapes: "?" would
    // become "%3F" and then "%253F".
    const std::string path = replaceAll(replaceAll(replaceAll(file.string(), "%", "%25"), "?", "%3F"), "#", "%23");
    // A log with content may hold records that the database file lacks, and "immutable" would make
    // SQLite pass over it.
    return formatText("file:{}?{}", path, hasLog ? "mode=ro" : "immutable=1");
}

class Database {
public:
    struct ReadOnly {};

    Database(const fs::path& file, ReadOnly) : name(file.string()) {
        open(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }

    explicit Database(const fs::path& file) : name(file.string()) {
        // The error is dropped here because a folder that could not be made lets the opening below
        // fail, and that failure is reported.
        std::error_code reportedByOpening;
        fs::create_directories(file.parent_path(), reportedByOpening);
        open(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

        // Checked before the statements below change anything, so that a damaged file is set aside
        // as it was found.
        if (const auto verdict = run("PRAGMA quick_check(1)"); verdict != "ok")
            throw Damage{verdict.value_or("")};
        run("PRAGMA journal_mode = WAL");
        // The game saves after every tap; in WAL mode this cannot corrupt, and spares each save a wait for the disk.
        run("PRAGMA synchronous = NORMAL");
        run("PRAGMA journal_size_limit = 1048576");
        run("CREATE TABLE IF NOT EXISTS entries(slot TEXT PRIMARY KEY, record TEXT NOT NULL)");
    }

    /// Answers the first column of the first row, if the statement gives one.
    std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
        const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        // SQLite numbers parameters from 1. The texts are bound without a copy, so they must
        // outlive the statement. An empty view may have a null pointer, which would be bound as
        // NULL and refused by the NOT NULL column; hence the "".
        for (int index = 1; const auto text : arguments)
            check(sqlite3_bind_text64(prepared, index++, text.empty() ? "" : text.data(), text.size(), nullptr,
                                      SQLITE_UTF8));
        if (check(sqlite3_step(prepared)) != SQLITE_ROW)
            return {};
        // Asks for the text before its length, as the length is that of the converted text. The
        // bytes belong to the statement, so they are copied before it is finalized.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(prepared, 0))) : "";
    }

    std::vector<std::string> slots() {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(connection.get(), "SELECT slot FROM entries ORDER BY slot", -1, &prepared, nullptr));
        const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        std::vector<std::string> names;
        while (check(sqlite3_step(prepared)) == SQLITE_ROW)
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)))
                names.emplace_back(text, static_cast<std::size_t>(sqlite3_column_bytes(prepared, 0)));
        return names;
    }

    void writeAll(const StoreRecords& records, bool waitForLock) {
        // With a wait of zero a held lock is answered at once as busy, so a commit between frames
        // does not stall the game.
        sqlite3_busy_timeout(connection.get(), waitForLock ? lockWaitMilliseconds : 0);
        const ScopeExit restore([this] { sqlite3_busy_timeout(connection.get(), lockWaitMilliseconds); });
        // Has to come before BEGIN, since SQLite refuses a checkpoint inside the connection's own
        // write transaction.
        keepLogShort();
        // IMMEDIATE takes the write lock now, so another writer shows up here and not halfway
        // through the records.
        run("BEGIN IMMEDIATE");
        try {
            for (const auto& [slot, record] : records)
                run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {slot, record});
            run("COMMIT");
        } catch (...) {
            // After some errors, such as a full disk, SQLite may already have rolled back, and is
            // then in autocommit mode again. The result of ROLLBACK is ignored so that the first
            // error is the one passed on.
            if (!sqlite3_get_autocommit(connection.get()))
                sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void open(const std::string& address, int flags) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
        // SQLite usually gives out a handle even when opening fails. It is owned before the check,
        // so that it gets closed and check() can read its message.
        connection.reset(opened);
        check(status);
        sqlite3_busy_timeout(opened, lockWaitMilliseconds);
    }

    /// SQLite folds the log back by itself when nobody else reads; past a length this insists, or writes nothing.
    void keepLogShort() {
        std::error_code noLog;
        // With no log there is nothing to fold back, and a log of exactly 4 MB still passes.
        if (const auto size = fs::file_size(name + "-wal", noLog); noLog || size <= longestLog)
            return;
        const int status =
            sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (status == SQLITE_BUSY || status == SQLITE_LOCKED)
            throw StoreBusy("Cannot use {}: another program reads it, and its log is full", name);
        check(status);
    }

    int check(int status) const {
        // The low byte is the basic code, whatever detail an extended one adds: 517, a kind of
        // busy, gives 5, which is SQLITE_BUSY.
        switch (status & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return status;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw Damage{sqlite3_errmsg(connection.get())};
        case SQLITE_BUSY:
        case SQLITE_LOCKED: throw StoreBusy("Cannot use {}: another program holds it", name);
        default: throw Error("Cannot use {}: {}", name, sqlite3_errmsg(connection.get()));
        }
    }

    std::string name;
    Owned<sqlite3, sqlite3_close> connection;
};

/// A damaged database is set aside under another name, and a fresh one takes its place.
class SqliteStoreFile final : public StoreFile {
public:
    explicit SqliteStoreFile(const fs::path& dataFolder) : file(dataFolder / "saves.db") {}

    std::optional<std::string> read(std::string_view slot) override {
        try {
            return withDatabase([&](Database& db) { return db.run(selectRecord, {slot}); });
        } catch (const std::exception&) {
            // Reached after a lock or a failed opening alike; an error from this second try goes
            // to the caller.
            return readWithoutWriting(slot);
        }
    }

    std::vector<std::string> slots() override {
        try {
            return withDatabase([](Database& db) { return db.slots(); });
        } catch (const std::exception&) {
            // A file that is missing or has no bytes is a store without records, not a failure.
            if (!fs::exists(file) || fs::is_empty(file))
                return {};
            return Database(file, Database::ReadOnly()).slots();
        }
    }

    void writeAll(const StoreRecords& records, bool waitForLock) override {
        withDatabase([&](Database& db) { db.writeAll(records, waitForLock); });
    }

    bool startedAfresh() const override { return hasStartedAfresh; }

private:
    template <class Access>
    std::invoke_result_t<Access, Database&> withDatabase(Access access) {
        // At most two passes: the first damage replaces the file, damage in the new one becomes an
        // ordinary Error.
        for (bool afresh = false;; afresh = true) {
            try {
                // A constructor that throws leaves the pointer empty, so the next call tries to
                // open the file again.
                if (!database)
                    database = std::make_unique<Database>(file);
                return access(*database);
            } catch (const Damage& damage) {
                if (afresh)
                    throw Error("Cannot use {}: {}", file.string(), damage.reason);
                setDamagedFileAside(damage.reason);
            }
        }
    }

    /// A database that cannot be written, on a full or read-only disk, is still read.
    std::optional<std::string> readWithoutWriting(std::string_view slot) const {
        if (!fs::exists(file) || fs::is_empty(file))
            return {};
        try {
            return Database(file, Database::ReadOnly()).run(selectRecord, {slot});
        } catch (const Damage& damage) {
            throw Error("Cannot use {}: {}", file.string(), damage.reason);
        }
    }

    void setDamagedFileAside(std::string_view reason) {
        // The connection must be closed before its files are renamed, or SQLite would go on using
        // them under their new names.
        database.reset();
        std::string aside = file.string() + ".damaged";
        // Earlier damaged copies are kept: after "saves.db.damaged" comes "saves.db.damaged2".
        for (int number = 2; fs::exists(aside); ++number)
            aside = formatText("{}.damaged{}", file.string(), number);

        // The log moves along under the matching name, so the copy keeps its latest records and
        // the fresh database does not meet a log that is not its own.
        for (const char* suffix : {"", "-wal", "-shm"})
            if (const fs::path part = file.string() + suffix; fs::exists(part))
                fs::rename(part, aside + suffix);
        hasStartedAfresh = true;
        logFailure(formatText("{} is damaged ({}). It is kept as {}, and the game starts afresh.", file.string(),
                              reason, aside));
    }

    fs::path file;
    std::unique_ptr<Database> database;
    bool hasStartedAfresh = false;
};

} // namespace

std::unique_ptr<StoreFile> openStoreFile(const fs::path& dataFolder) {
    return std::make_unique<SqliteStoreFile>(dataFolder);
}

} // namespace platform
