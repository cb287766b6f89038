#include "platform/io/StoreFile.h"
#include "platform/io/LocalStore.h"

#include <emscripten.h>

// The page keeps all the slots of saves.db in one entry of the browser's local storage, a record of slots and their
// records, which answers at once, as the store must. The browser writes an entry whole or not at all, so one commit
// reaches the storage whole or not at all.
namespace platform {
namespace {

constexpr int absent = -1;
constexpr int refused = -2;

enum class Written { Whole = 0, Full = 1, Refused = 2 };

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

EM_JS(int, store, (const char* key, const char* text, int size), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, size));
        return 0;
    } catch (error) {
        return error && error.name == "QuotaExceededError" ? 1 : 2;
    }
});
// clang-format on

const std::string refusal = "the browser does not let this page keep anything";

class PageStoreFile final : public StoreFile {
public:
    explicit PageStoreFile(std::string key) : key(std::move(key)) {}

    std::optional<std::string> read(std::string_view slot) override {
        const Record all = records();
        const Value& record = all[slot];
        return record.isText() ? std::optional(record.toText()) : std::nullopt;
    }

    std::vector<std::string> slots() override {
        std::vector<std::string> names;
        for (const auto& [slot, record] : records())
            names.push_back(slot);
        std::sort(names.begin(), names.end());
        return names;
    }

    void writeAll(const StoreRecords& written, bool) override {
        Record all = records();
        for (const auto& [slot, record] : written)
            all.set(slot, record);
        put(key, toJson(Value(std::move(all))));
    }

    bool startedAfresh() const override { return setAside; }

private:
    /// Read anew each time, so that another tab of the game loses nothing that it wrote.
    Record records() {
        const auto text = get(key);
        if (!text)
            return {};
        try {
            if (const Value all = parseJson(*text); all.isRecord())
                return all.record();
        } catch (const std::exception&) {
        }
        put(key + ".damaged", *text);
        put(key, "{}");
        setAside = true;
        logFailure(formatText("The saves in the browser's storage were damaged. They are kept as {}.damaged, and the "
                              "game starts afresh.",
                              key));
        return {};
    }

    static std::optional<std::string> get(const std::string& name) {
        const int length = storedLength(name.c_str());
        if (length == absent)
            return std::nullopt;
        if (length == refused)
            throw Error("Cannot read the browser's storage: {}", refusal);
        std::string text(static_cast<std::size_t>(length), '\0');
        copyStored(name.c_str(), text.data(), length);
        text.pop_back();
        return text;
    }

    static void put(const std::string& name, const std::string& text) {
        switch (static_cast<Written>(store(name.c_str(), text.data(), static_cast<int>(text.size())))) {
        case Written::Whole: return;
        case Written::Full: throw Error("Cannot write the browser's storage: it is full");
        case Written::Refused: throw Error("Cannot write the browser's storage: {}", refusal);
        }
    }

    std::string key;
    bool setAside = false;
};

} // namespace

std::unique_ptr<StoreFile> openStoreFile(const std::filesystem::path&) {
    return std::make_unique<PageStoreFile>(formatText("larkmont/{}", LocalStore::fileName));
}

} // namespace platform
