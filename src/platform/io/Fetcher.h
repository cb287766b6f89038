/// Loading by address, from the game's own folders or over HTTP(S).
#pragma once

#include "platform/io/Http.h"
#include "platform/io/Tasks.h"

#include <filesystem>

namespace platform {

/// An address is an http(s) URL, a file URL or a path; a relative path starts at the application's folder. Addresses
/// can come from a server, so any other scheme, and any file outside the allowed folders, is refused.
class Fetcher {
public:
    Fetcher(Tasks& tasks, const std::filesystem::path& appFolder);

    /// Every failure, a refused address included, is an answer whose error names the address.
    Job fetch(const std::string& address, Answer<Bytes> answer, const HttpOptions& options = {});

    /// Also runs `decode(Bytes)` on the worker, and answers what that makes.
    template <class Decode, class T = std::invoke_result_t<Decode, Bytes>>
    Job fetchAndDecode(const std::string& address, Decode decode, Answer<std::type_identity_t<T>> answer,
                       const HttpOptions& options = {}) {
        auto work = [read = readerOf(address, options), decode = std::move(decode)](StopToken stop) {
            return decode(read(std::move(stop)));
        };
        return tasks.run(goesToNetwork(address) ? Work::Network : Work::Local, std::move(work), std::move(answer));
    }

    /// The file that a local address names. Throws when the address is refused.
    std::filesystem::path fileAt(std::string_view address) const;

    /// Opens one more folder to loading, such as a mounted expansion file.
    void allowFolder(const std::filesystem::path& folder);

    /// While the device has no connection, requests fail without being sent.
    void setConnected(bool value) { connected = value; }

    static bool isRemote(std::string_view address);

private:
    using Reader = std::function<Bytes(StopToken)>;

    bool goesToNetwork(const std::string& address) const;
    Reader readerOf(const std::string& address, const HttpOptions& options) const;

    Tasks& tasks;
    /// The application's folder comes first.
    std::vector<std::filesystem::path> allowedFolders;
    bool connected = true;
};

} // namespace platform
