/// The player's saves on this device: one text record for each named slot, kept in SQLite.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Answers at once. The database is opened on first use; a damaged one is set aside under another name and a fresh
/// one takes its place. Any other failure throws, and a failed write leaves the earlier record whole.
///
/// A database that cannot be written, on a full or read-only disk, is still read. Once a read has failed nothing more
/// is written: the game would save a new player's progress over the one that it could not see.
class LocalStore {
public:
    static constexpr std::string_view fileName = "saves.db";

    explicit LocalStore(const std::filesystem::path& dataFolder);
    ~LocalStore();

    std::optional<std::string> read(std::string_view slot);
    void write(std::string_view slot, std::string_view record);
    /// The names of the slots that hold a record.
    std::vector<std::string> slots();

private:
    class Database;

    template <class Access>
    auto withDatabase(Access access);
    std::optional<std::string> readWithoutWriting(std::string_view slot) const;
    void setDamagedFileAside(std::string_view reason);

    std::filesystem::path file;
    std::unique_ptr<Database> database;
    bool readHasFailed = false;
    bool lastWriteFailed = false;
};

} // namespace platform
