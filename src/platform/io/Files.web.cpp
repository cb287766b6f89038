/*
 * Reads and writes files in the page's memory, and gets those of the application's folder that are
 * not there from the browser. For such a file readFile looks for an answer under its address, and
 * throws AwaitingBrowser while there is none. When the work runs again after the answer has come,
 * the same call returns the bytes.
 */
#include "platform/io/Files.h"

#include "platform/Prelude.h"
#include "platform/io/Downloads.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

// The page's files live in its memory, but for those of the application's folder, which are fetched as they are read.
namespace platform {
namespace {

namespace fs = std::filesystem;

// Goes byte by byte: a space becomes %20, and a letter of two UTF-8 bytes becomes two such groups.
// A slash would be encoded too, so the caller passes one part of a path at a time.
std::string percentEncoded(std::string_view part) {
    std::string encoded;
    for (const char letter : part) {
        if (std::isalnum(static_cast<unsigned char>(letter)) ||
            std::string_view("-._~").find(letter) != std::string_view::npos)
            encoded += letter;
        else
            encoded += formatText("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

/// The address beside the page, or empty for a file outside the application's folder.
std::string addressOf(const fs::path& file) {
    // "/app/pics/a b.png" becomes "app/pics/a%20b.png", while "/saves/x" is "../saves/x" from here
    // and gives the empty address.
    const auto relative = file.lexically_normal().lexically_relative(downloads::appFolder);
    if (relative.empty() || *relative.begin() == "..")
        return "";
    std::string address = "app";
    for (const auto& part : relative)
        address += "/" + percentEncoded(part.string());
    return address;
}

Bytes readFromMemory(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Error("Cannot read {}: {}", file.string(), std::generic_category().message(ENOENT));
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

} // namespace

bool isKnownToBeMissing(const fs::path&) {
    return false;
}

Bytes readFile(const fs::path& file) {
    const std::string address = addressOf(file);
    // A file already in memory goes first, such as one that preload has written.
    if (address.empty() || fs::exists(file))
        return readFromMemory(file);
    auto arrived = downloads::read(address);
    if (!arrived)
        throw AwaitingBrowser{address, {}};
    if (!*arrived)
        throw Error("Cannot read {}: {}", file.string(), arrived->error);
    // This moves from the copy that read returned; the stored answer stays until it is released.
    return std::move(*arrived->value);
}

void writeFile(const fs::path& file, ByteView content) {
    writeFile(file, asText(content));
}

void writeFile(const fs::path& file, std::string_view text) {
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        throw Error("Cannot write {}: {}", file.string(), std::generic_category().message(errno ? errno : EIO));
}

fs::path makeTemporaryFolder(std::string_view prefix) {
    std::string name = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(name.data()))
        throw Error("Cannot create {}: {}", name, std::strerror(errno));
    return name;
}

} // namespace platform
