/// Keeps a second copy of the game off a data folder, where each would save over the other's progress.
#pragma once

#include <filesystem>

namespace platform {

/// The system lifts the lock however the process ends. A folder that cannot be locked at all is used without.
class DataFolderLock {
public:
    /// Throws when another copy holds the folder.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor;
};

} // namespace platform
