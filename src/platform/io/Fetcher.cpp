/*
 * Decides whether and from where an address may be read, and packs the result into a reader that
 * the worker calls. Local addresses are resolved against the application's folder and must lie
 * within an allowed one; remote ones must pass the checks of connection and host. A refusal
 * becomes a reader that throws, so it takes the same way to the caller as a failed read.
 */
#include "platform/io/Fetcher.h"

#include "platform/Prelude.h"
#include "platform/io/Files.h"

#include <algorithm>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view fileScheme = "file://";

bool hasScheme(std::string_view address, std::string_view scheme) {
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    return ranges::equal(address.substr(0, scheme.size()), scheme, {}, lowerCase, lowerCase);
}

// Compares the paths as text, so both must be normalised: from /app, the file /app/a is "a" and
// /data/x is "../data/x".
bool isInside(const fs::path& file, const fs::path& folder) {
    const auto relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

Fetcher::Fetcher(Tasks& tasks, const fs::path& appFolder) : tasks(tasks) {
    allowFolder(appFolder);
}

Job Fetcher::fetch(const std::string& address, Answer<Bytes> answer, const HttpOptions& options) {
    return fetchAndDecode(
        address, [](Bytes bytes) { return bytes; }, std::move(answer), options);
}

fs::path Fetcher::fileAt(std::string_view address) const {
    const auto path = hasScheme(address, fileScheme) ? address.substr(fileScheme.size()) : address;
    if (path.find("://") != std::string_view::npos || path.find('\0') != std::string_view::npos)
        throw Error("Cannot load {}: this kind of address is not allowed", address);

    // An absolute path replaces the folder on its left. Normalising has to come before the check:
    // "pics/../../x" under /app becomes /x, and is refused.
    auto file = (allowedFolders.front() / path).lexically_normal();
    if (ranges::none_of(allowedFolders, [&](const fs::path& folder) { return isInside(file, folder); }))
        throw Error("Cannot load {}: it is outside the game's folders", address);
    return file;
}

void Fetcher::allowFolder(const fs::path& folder) {
    allowedFolders.push_back((fs::current_path() / folder).lexically_normal());
}

bool Fetcher::isRemote(std::string_view address) {
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

bool Fetcher::goesToNetwork(const std::string& address) const {
    return isRemote(address) && connected && !namesInvalidHost(address);
}

Fetcher::Reader Fetcher::readerOf(const std::string& address, const HttpOptions& options) const {
    try {
        // The path is resolved now, so the reader carries a finished path and does not look at
        // allowedFolders later.
        if (!isRemote(address))
            return [file = fileAt(address)](StopToken) { return readFile(file); };
        if (!connected)
            throw Error("Cannot load {}: the device is offline", address);
        if (namesInvalidHost(address))
            throw Error("Cannot load {}: there is no such host", address);
        return [address, options](StopToken stop) { return httpGet(address, options, std::move(stop)); };
    } catch (const Error& refusal) {
        return [refusal](StopToken) -> Bytes { throw refusal; };
    }
}

} // namespace platform
