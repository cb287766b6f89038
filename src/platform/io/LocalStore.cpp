#include "platform/io/LocalStore.h"

#include "platform/Prelude.h"
#include "platform/io/Owned.h"

#include <sqlite3.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Damage {
    std::string reason;
};

constexpr int lockWaitMilliseconds = 2000;
constexpr const char* selectRecord = "SELECT record FROM entries WHERE slot = ?";

/// Even to be read, a database makes files beside itself, unless it is told that there is no log to look at.
std::string readOnlyAddress(const fs::path& file) {
    std::error_code noLog;
    const bool hasLog = fs::file_size(file.string() + "-wal", noLog) > 0 && !noLog;
    const std::string path = replaceAll(replaceAll(replaceAll(file.string(), "%", "%25"), "?", "%3F"), "#", "%23");
    return formatText("file:{}?{}", path, hasLog ? "mode=ro" : "immutable=1");
}

} // namespace

class LocalStore::Database {
public:
    struct ReadOnly {};

    Database(const fs::path& file, ReadOnly) : name(file.string()) {
        open(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }

    explicit Database(const fs::path& file) : name(file.string()) {
        std::error_code reportedByOpening;
        fs::create_directories(file.parent_path(), reportedByOpening);
        open(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

        if (const auto verdict = run("PRAGMA quick_check(1)"); verdict != "ok")
            throw Damage{verdict.value_or("")};
        run("PRAGMA journal_mode = WAL");
        // The game saves after every tap; in WAL mode this cannot corrupt, and spares each save a wait for the disk.
        run("PRAGMA synchronous = NORMAL");
        run("CREATE TABLE IF NOT EXISTS entries(slot TEXT PRIMARY KEY, record TEXT NOT NULL)");
    }

    /// Answers the first column of the first row, if the statement gives one.
    std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
        const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        for (int index = 1; const auto text : arguments)
            check(sqlite3_bind_text64(prepared, index++, text.empty() ? "" : text.data(), text.size(), nullptr,
                                      SQLITE_UTF8));
        if (check(sqlite3_step(prepared)) != SQLITE_ROW)
            return {};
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

private:
    void open(const std::string& address, int flags) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        check(status);
        sqlite3_busy_timeout(opened, lockWaitMilliseconds);
    }

    int check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
            return status;
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
            throw Damage{sqlite3_errmsg(connection.get())};
        throw Error("Cannot use {}: {}", name, sqlite3_errmsg(connection.get()));
    }

    std::string name;
    Owned<sqlite3, sqlite3_close> connection;
};

LocalStore::LocalStore(const fs::path& dataFolder) : file(dataFolder / fileName) {}

LocalStore::~LocalStore() = default;

template <class Access>
auto LocalStore::withDatabase(Access access) {
    for (bool startedAfresh = false;; startedAfresh = true) {
        try {
            if (!database)
                database = std::make_unique<Database>(file);
            return access(*database);
        } catch (const Damage& damage) {
            if (startedAfresh)
                throw Error("Cannot use {}: {}", file.string(), damage.reason);
            setDamagedFileAside(damage.reason);
        }
    }
}

std::optional<std::string> LocalStore::read(std::string_view slot) {
    try {
        return withDatabase([&](Database& db) { return db.run(selectRecord, {slot}); });
    } catch (const std::exception&) {
        const bool failedBefore = std::exchange(readHasFailed, true);
        auto record = readWithoutWriting(slot);
        readHasFailed = failedBefore;
        return record;
    }
}

std::optional<std::string> LocalStore::readWithoutWriting(std::string_view slot) const {
    if (!fs::exists(file) || fs::is_empty(file))
        return {};
    try {
        return Database(file, Database::ReadOnly()).run(selectRecord, {slot});
    } catch (const Damage& damage) {
        throw Error("Cannot use {}: {}", file.string(), damage.reason);
    }
}

std::vector<std::string> LocalStore::slots() {
    try {
        return withDatabase([](Database& db) { return db.slots(); });
    } catch (const std::exception&) {
        if (!fs::exists(file) || fs::is_empty(file))
            return {};
        return Database(file, Database::ReadOnly()).slots();
    }
}

void LocalStore::write(std::string_view slot, std::string_view record) {
    try {
        if (readHasFailed)
            throw Error("Cannot use {}: it could not be read, so it is left as it is", file.string());
        withDatabase([&](Database& db) { db.run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {slot, record}); });
        lastWriteFailed = false;
    } catch (const std::exception& error) {
        if (!std::exchange(lastWriteFailed, true))
            logFailure(formatText("Progress is not being saved. {}", error.what()));
        throw;
    }
}

void LocalStore::setDamagedFileAside(std::string_view reason) {
    database.reset();
    std::string aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number)
        aside = formatText("{}.damaged{}", file.string(), number);

    for (const char* suffix : {"", "-wal", "-shm"})
        if (const fs::path part = file.string() + suffix; fs::exists(part))
            fs::rename(part, aside + suffix);
    logFailure(
        formatText("{} is damaged ({}). It is kept as {}, and the game starts afresh.", file.string(), reason, aside));
}

} // namespace platform
