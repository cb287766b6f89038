/*
 * Reads and writes each slot directly as one entry of the browser's local storage, with nothing
 * staged in between. Small JavaScript functions do the access and answer with numbers, because an
 * exception from the browser is caught on their side; Database turns those numbers into records or
 * errors. LocalStore adds the rule that a failed read stops later writes.
 */
#include "platform/io/LocalStore.h"

#include "platform/Prelude.h"

#include <emscripten.h>

// The page keeps each slot as one entry of the browser's local storage, which answers at once, as the store must, and
// writes an entry whole or not at all. The records are those of saves.db, under keys that name it.
namespace platform {
namespace {

constexpr int absent = -1;
constexpr int blocked = -2;

// The values must match the numbers that store() returns, since its answer is cast straight to
// this type.
enum class Written { Whole = 0, Full = 1, Blocked = 2 };

// clang-format off
EM_JS(int, storedLength, (const char* key), {
    try {
        const record = window.localStorage.getItem(UTF8ToString(key));
        // Counts UTF-8 bytes and one more for the closing zero, so an empty record gives 1 and
        // stays distinct from a missing one.
        return record === null ? -1 : lengthBytesUTF8(record) + 1;
    } catch (error) {
        return -2;
    }
});
// clang-format on

// clang-format off
EM_JS(void, copyStored, (const char* key, char* buffer, int size), {
    stringToUTF8(window.localStorage.getItem(UTF8ToString(key)) || "", buffer, size);
});
// clang-format on

// clang-format off
EM_JS(int, store, (const char* key, const char* record, int size), {
    try {
        // The size bounds the record, which comes from a string_view and need not end in a zero;
        // the key has no size and must.
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(record, size));
        return 0;
    } catch (error) {
        return error && error.name == 'QuotaExceededError' ? 1 : 2;
    }
});
// clang-format on

} // namespace

class LocalStore::Database {
public:
    explicit Database(std::string prefix) : prefix(std::move(prefix)) {}

    std::optional<std::string> read(std::string_view slot) const {
        const std::string key = keyOf(slot);
        const int length = storedLength(key.c_str());
        if (length == absent)
            return std::nullopt;
        if (length == blocked)
            throw Error("Cannot use the browser's storage: the browser does not let this page keep anything");
        // For "abc" the length is 4: the buffer takes three bytes and the zero that stringToUTF8
        // adds, and the resize then drops that zero.
        std::string record(static_cast<std::size_t>(length), '\0');
        copyStored(key.c_str(), record.data(), length);
        record.resize(static_cast<std::size_t>(length - 1));
        return record;
    }

    void write(std::string_view slot, std::string_view record) const {
        const std::string key = keyOf(slot);
        switch (static_cast<Written>(store(key.c_str(), record.data(), static_cast<int>(record.size())))) {
        case Written::Whole: return;
        case Written::Full: throw Error("Cannot use the browser's storage: it is full");
        case Written::Blocked:
            throw Error("Cannot use the browser's storage: the browser does not let this page keep anything");
        }
    }

private:
    // The prefix ends in "saves.db/", so the slot "a" has a key that ends in "saves.db/a".
    std::string keyOf(std::string_view slot) const { return prefix + std::string(slot); }

    std::string prefix;
};

LocalStore::LocalStore(const std::filesystem::path& dataFolder)
    : file(dataFolder / fileName), database(std::make_unique<Database>(formatText("larkmont/{}/", fileName))) {}

LocalStore::~LocalStore() = default;

std::optional<std::string> LocalStore::read(std::string_view slot) {
    try {
        return database->read(slot);
    } catch (const std::exception&) {
        readHasFailed = true;
        throw;
    }
}

void LocalStore::write(std::string_view slot, std::string_view record) {
    try {
        // Thrown inside the try, so that this refusal is logged and passed on like a failed write.
        if (readHasFailed)
            throw Error("Cannot use the browser's storage: it could not be read, so it is left as it is");
        database->write(slot, record);
        lastWriteFailed = false;
    } catch (const std::exception& error) {
        // Only the first of a row of failures is logged, but the caller gets the exception each
        // time.
        if (!std::exchange(lastWriteFailed, true))
            logFailure(formatText("Progress is not being saved. {}", error.what()));
        throw;
    }
}

} // namespace platform
