#include "platform/io/StoreFile.h"

#include <emscripten.h>

// The page keeps each slot as one entry of the browser's local storage, which answers at once, as the store must. The
// records are those of saves.db, under keys that name it. The storage writes one entry at a time, so a commit that the
// storage refuses halfway puts back the entries that it had already replaced: the commit is kept whole or not at all.
namespace platform {
namespace {

constexpr int absent = -1;
constexpr int blocked = -2;

enum class Written { Whole = 0, Full = 1, Blocked = 2 };

constexpr std::string_view blockedText =
    "Cannot use the browser's storage: the browser does not let this page keep anything";

// clang-format off
EM_JS(int, storedLength, (const char* key), {
    try {
        const record = window.localStorage.getItem(UTF8ToString(key));
        return record === null ? -1 : lengthBytesUTF8(record) + 1;
    } catch (error) {
        return -2;
    }
});

EM_JS(void, copyStored, (const char* key, char* buffer, int size), {
    stringToUTF8(window.localStorage.getItem(UTF8ToString(key)) || "", buffer, size);
});

// The keys below the prefix, each ended by a zero, in one text that the caller frees; none when the storage is blocked.
EM_JS(char*, storedKeys, (const char* prefix), {
    try {
        const start = UTF8ToString(prefix);
        let keys = "";
        for (let index = 0; index < window.localStorage.length; ++index) {
            const key = window.localStorage.key(index);
            if (key !== null && key.startsWith(start))
                keys += key.substring(start.length) + String.fromCharCode(0);
        }
        const size = lengthBytesUTF8(keys) + 1;
        const text = _malloc(size);
        stringToUTF8(keys, text, size);
        return text;
    } catch (error) {
        return 0;
    }
});

// Takes a JSON object of keys and records. Plain loops: the build's JavaScript minifier mangles destructuring ones.
EM_JS(int, storeAll, (const char* entries), {
    let storage;
    const earlier = [];
    try {
        storage = window.localStorage;
        const records = JSON.parse(UTF8ToString(entries));
        const keys = Object.keys(records);
        for (let index = 0; index < keys.length; ++index) {
            earlier.push({key: keys[index], record: storage.getItem(keys[index])});
            storage.setItem(keys[index], records[keys[index]]);
        }
        return 0;
    } catch (error) {
        for (let index = earlier.length - 1; index >= 0; --index) {
            try {
                const entry = earlier[index];
                entry.record === null ? storage.removeItem(entry.key) : storage.setItem(entry.key, entry.record);
            } catch (ignored) {
            }
        }
        return error && error.name == 'QuotaExceededError' ? 1 : 2;
    }
});
// clang-format on

class BrowserStoreFile final : public StoreFile {
public:
    explicit BrowserStoreFile(std::string prefix) : prefix(std::move(prefix)) {}

    std::optional<std::string> read(std::string_view slot) override {
        const std::string key = prefix + std::string(slot);
        const int length = storedLength(key.c_str());
        if (length == absent)
            return std::nullopt;
        if (length == blocked)
            throw Error(std::string(blockedText));
        std::string record(static_cast<std::size_t>(length), '\0');
        copyStored(key.c_str(), record.data(), length);
        record.resize(static_cast<std::size_t>(length - 1));
        return record;
    }

    std::vector<std::string> slots() override {
        char* keys = storedKeys(prefix.c_str());
        if (!keys)
            throw Error(std::string(blockedText));
        std::vector<std::string> names;
        for (const char* key = keys; *key; key += names.back().size() + 1)
            names.emplace_back(key);
        std::free(keys);
        std::sort(names.begin(), names.end());
        return names;
    }

    void writeAll(const StoreRecords& records, bool) override {
        Record entries;
        for (const auto& [slot, record] : records)
            entries.set(prefix + slot, Value(record));
        switch (static_cast<Written>(storeAll(toJson(entries).c_str()))) {
        case Written::Whole: return;
        case Written::Full: throw Error("Cannot use the browser's storage: it is full");
        case Written::Blocked: throw Error(std::string(blockedText));
        }
    }

    bool startedAfresh() const override { return false; }

private:
    std::string prefix;
};

} // namespace

std::unique_ptr<StoreFile> openStoreFile(const std::filesystem::path&) {
    return std::make_unique<BrowserStoreFile>("larkmont/saves.db/");
}

} // namespace platform
