/*
 * Holds an exclusive lock on the data folder for as long as the object lives, by way of an open
 * descriptor of the folder.
 */
#include "platform/io/DataFolderLock.h"

#include "platform/Prelude.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// A failure to create the folder is not reported here: if it is missing, open gives -1 and the
// object goes without a lock.
int openFolder(const std::filesystem::path& folder) {
    std::error_code reportedBySaving;
    std::filesystem::create_directories(folder, reportedBySaving);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// A copy that has just been closed or killed gets a second to go.
bool isHeldElsewhere(int descriptor) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Only EWOULDBLOCK means that another holder exists; with any other error the folder
        // counts as free.
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : descriptor(openFolder(folder)) {
    if (descriptor >= 0 && isHeldElsewhere(descriptor)) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw Error("Larkmont is already running on the saves in {}. Close it, or give another --data-dir.",
                    folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace platform
