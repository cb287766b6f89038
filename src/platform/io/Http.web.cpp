/*
 * Serves a GET from results that the browser has already fetched. The address passes checks of
 * scheme, host, trust and stop request, in that order, before it is looked up. With no result yet,
 * httpGet leaves by throwing AwaitingBrowser with the address and options; otherwise it returns
 * the body or throws the recorded error.
 */
#include "platform/io/Http.h"

#include "platform/Prelude.h"
#include "platform/io/Downloads.h"

// The browser's fetch follows redirects and verifies certificates itself; the size limit and the trusted schemes are
// applied as the desktop applies them.
namespace platform {
namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string schemeOf(const std::string& url) {
    const auto end = url.find("://");
    return end == std::string::npos ? "" : lowerCase(url.substr(0, end));
}

/// Empty for a malformed address.
std::string hostOf(const std::string& url) {
    const auto start = url.find("://");
    if (start == std::string::npos)
        return "";
    // Without a path, query or fragment the search gives npos, and the huge count that results
    // makes substr run to the end.
    std::string authority = url.substr(start + 3, url.find_first_of("/?#", start + 3) - start - 3);
    if (const auto user = authority.rfind('@'); user != std::string::npos)
        authority.erase(0, user + 1);
    // A bracket after the last colon means that the colon belongs to an IPv6 address: "[::1]:80"
    // loses ":80", while "[::1]" stays whole.
    const auto port = authority.rfind(':');
    if (port != std::string::npos && authority.find(']', port) == std::string::npos)
        authority.erase(port);
    return lowerCase(authority);
}

bool namesLoopback(const std::string& url) {
    const std::string host = hostOf(url);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

} // namespace

bool namesInvalidHost(const std::string& url) {
    return hostOf(url).ends_with(".invalid");
}

Bytes httpGet(const std::string& url, const HttpOptions& options, StopToken stop) {
    const std::string scheme = schemeOf(url);
    if (scheme != "http" && scheme != "https")
        throw Error("Cannot load {}: Unsupported protocol", url);
    if (hostOf(url).empty())
        throw Error("Cannot load {}: URL using bad/illegal format or missing URL", url);
    if (options.trustedOnly && scheme != "https" && !namesLoopback(url))
        throw Error("Cannot load {}: Unsupported protocol", url);
    if (stop.stop_requested())
        throw Error("Cannot load {}: Operation was aborted by an application callback", url);

    auto arrived = downloads::read(url);
    if (!arrived)
        throw AwaitingBrowser{url, options};
    if (!*arrived)
        throw Error("Cannot load {}: {}", url, arrived->error);
    return std::move(*arrived->value);
}

} // namespace platform
