/*
 * Reads and writes whole files on the system's own file system. A write goes to a draft beside the
 * target, which is renamed over it only once it is complete.
 */
#include "platform/io/Files.h"

#include "platform/Prelude.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

bool isKnownToBeMissing(const fs::path& file) {
    std::error_code unknown;
    return !fs::exists(file, unknown);
}

Bytes readFile(const fs::path& file) {
    std::error_code failure;
    const auto size = fs::file_size(file, failure);
    if (failure)
        throw Error("Cannot read {}: {}", file.string(), failure.message());

    Bytes content(size);
    std::ifstream in(file, std::ios::binary);
    // Fewer bytes than the size asked for above count as a failure, as when the file shrinks in
    // between.
    if (!in.read(reinterpret_cast<char*>(content.data()), std::ssize(content)))
        throw Error("Cannot read {}: {}", file.string(), std::generic_category().message(errno));
    return content;
}

void writeFile(const fs::path& file, ByteView content) {
    writeFile(file, asText(content));
}

void writeFile(const fs::path& file, std::string_view text) {
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);

    // Two running games may share a folder, so each writes a draft of its own.
    const fs::path draft = file.string() + ".draft" + std::to_string(getpid());
    std::ofstream out(draft, std::ios::binary);
    out << text;
    // Closing writes out what is still buffered, so a full disk shows in the stream before the
    // rename.
    out.close();
    if (out)
        fs::rename(draft, file, failure);
    else
        failure.assign(errno ? errno : EIO, std::generic_category());

    if (failure) {
        // The reason is kept first, because remove overwrites `failure` with its own result.
        const auto reason = failure.message();
        fs::remove(draft, failure);
        throw Error("Cannot write {}: {}", file.string(), reason);
    }
}

fs::path makeTemporaryFolder(std::string_view prefix) {
    std::string name = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's within `name`, which then holds the path of the new folder.
    if (!mkdtemp(name.data()))
        throw Error("Cannot create {}: {}", name, std::strerror(errno));
    return name;
}

} // namespace platform
