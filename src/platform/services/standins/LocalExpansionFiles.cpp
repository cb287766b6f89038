/*
 * Delivers the expansion file as a symbolic link to the game's own levels and reports progress
 * through delayed events. `registerFile` has to come first, because its descriptor names the link
 * that the other methods look for, create and mount.
 */
#include "platform/services/standins/LocalExpansionFiles.h"

#include "platform/Runtime.h"
#include "platform/io/Fetcher.h"
#include "platform/services/NetworkInfo.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int downloading = 4;
constexpr int downloadFailed = 19;

} // namespace

void LocalExpansionFiles::registerFile(const Descriptor& descriptor, Events listener) {
    file = descriptor;
    events = std::move(listener);
    later([this] { events.connected(); });
}

std::string LocalExpansionFiles::fileName() const {
    // Kind "main" and version 3 give "main.3.obb".
    return formatText("{}.{}.obb", file.kind, file.version);
}

std::string LocalExpansionFiles::folder() const {
    return fs::absolute(devicePath("obb"));
}

fs::path LocalExpansionFiles::location() const {
    return fs::path(folder()) / fileName();
}

bool LocalExpansionFiles::isDelivered() const {
    return fs::exists(location());
}

void LocalExpansionFiles::download() {
    later([this] {
        events.downloadStateChanged(downloading);
        // `deliver` is tested last, so a refused download leaves an existing link alone.
        if (answers("fail") || !runtime().services().network->isConnected() || !deliver())
            return events.downloadStateChanged(downloadFailed);
        events.downloadProgressed(1);
        events.downloadCompleted();
    });
}

bool LocalExpansionFiles::deliver() const {
    // Passing an error code keeps the calls below from throwing; success is judged by whether the
    // file is there at the end.
    std::error_code judgedByResult;
    fs::create_directories(folder(), judgedByResult);
    // Creating the link fails if its name is taken, so an earlier one goes first.
    fs::remove(location(), judgedByResult);
    fs::create_directory_symlink(runtime().fetcher().fileAt("levels"), location(), judgedByResult);
    // The existence test follows the link, so a link to a missing levels folder counts as not
    // delivered.
    return isDelivered();
}

void LocalExpansionFiles::mount() {
    later([this] {
        if (answers("unmountable") || !isDelivered())
            return events.mountStateChanged(firstMountError);
        // The path is stored and the fetcher told before the event, so a listener finds
        // `mountedFolder` already filled.
        mountPoint = location();
        runtime().fetcher().allowFolder(location());
        events.mountStateChanged(mounted);
    });
}

} // namespace platform
