/// Where the local store keeps its records on this machine: SQLite on a desktop or a phone, the page's storage in a
/// browser. Each build links one implementation of openStoreFile().
#pragma once

#include "platform/Prelude.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Another program holds the store; the same write may succeed later.
struct StoreBusy : Error {
    using Error::Error;
};

/// Records by slot, in the order of their slots.
using StoreRecords = std::map<std::string, std::string, std::less<>>;

/// Used from the game thread only; every call answers at once.
class StoreFile {
public:
    virtual ~StoreFile() = default;

    /// Throws when the store cannot be read at all.
    virtual std::optional<std::string> read(std::string_view slot) = 0;

    /// The names of the slots that hold a record, in order.
    virtual std::vector<std::string> slots() = 0;

    /// Writes all the records or none, whatever ends the process meanwhile. Throws StoreBusy while another program
    /// holds the store (waiting a little for it first only when `waitForLock`), and Error for any other failure.
    virtual void writeAll(const StoreRecords& records, bool waitForLock) = 0;

    /// Whether a damaged store was set aside during this run, and a fresh one begun.
    virtual bool startedAfresh() const = 0;
};

/// The store of the data folder. Nothing is opened before the first read or write.
std::unique_ptr<StoreFile> openStoreFile(const std::filesystem::path& dataFolder);

} // namespace platform
