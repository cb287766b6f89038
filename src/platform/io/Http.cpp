/*
 * Performs one GET with libcurl, blocking its thread until the answer is complete or a stop is
 * requested. httpGet sets up the request with describe, runs it with perform, and turns curl's
 * errors and any status outside 200 to 299 into errors that name the URL. The body gathers in a
 * Body on httpGet's stack, to which curl holds a pointer during the transfer.
 */
#include "platform/io/Http.h"

#include "platform/Prelude.h"
#include "platform/io/Owned.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {
namespace {

constexpr const char* allowedSchemes = "http,https";
constexpr long maxRedirects = 5;
constexpr long connectSeconds = 10;
constexpr long stallSeconds = 20;

struct Body {
    Bytes bytes;
    std::size_t limit;
};

std::size_t appendToBody(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<Body*>(target);
    // Subtracting cannot wrap, since the bytes held never exceed the limit: with a limit of 10 and
    // 6 held, 4 more fit and 5 are refused. The refusal reaches httpGet as CURLE_WRITE_ERROR.
    if (size > body.limit - body.bytes.size())
        return CURL_WRITEFUNC_ERROR;
    body.bytes.insert(body.bytes.end(), data, data + size);
    return size;
}

/// As the request itself will read it; empty for a malformed address.
std::string hostOf(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    // Runs after the returned string has been made from `host`; curl_free accepts the null of a
    // malformed address.
    const ScopeExit release([&] { curl_free(host); });
    return host ? host : "";
}

bool namesLoopback(const std::string& url) {
    const std::string host = hostOf(url);
    // curl gives an IPv6 host with its brackets.
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

void describe(CURL* request, const std::string& url, const HttpOptions& options, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    const char* const remoteSchemes = options.trustedOnly ? "https" : allowedSchemes;
    // With trustedOnly, plain http is open only to a loopback host, and only for the first
    // address: a redirect from there must lead to https.
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, namesLoopback(url) ? allowedSchemes : remoteSchemes);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, remoteSchemes);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(request, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request would wait for its name lookup.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    // For curl a timeout of 0 means no limit; the stall limit below still ends a transfer that has
    // gone quiet.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// The multi interface is used for a single request because only it can be woken by a stop request.
CURLcode perform(CURL* request, const StopToken& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Declared after `multi`, so it is taken down first and cannot wake a handle that is already
    // cleaned up.
    const StopCallback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), request);
    int running = 0;
    // Each round waits for traffic, a wake-up or one second, whichever comes first, and then looks
    // at the stop request again.
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);

    int remaining = 0;
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &remaining);
    // A request that was stopped before its end leaves no message, and counts as aborted.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return result;
}

} // namespace

// The ending .invalid is reserved for names that never exist, so Fetcher can refuse such an
// address without a lookup.
bool namesInvalidHost(const std::string& url) {
    return hostOf(url).ends_with(".invalid");
}

Bytes httpGet(const std::string& url, const HttpOptions& options, StopToken stop) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Body body{{}, options.sizeLimit};
    const Owned<CURL, curl_easy_cleanup> request(curl_easy_init());
    describe(request.get(), url, options, body);
    const CURLcode result = perform(request.get(), stop);
    if (result == CURLE_WRITE_ERROR)
        throw Error("Cannot load {}: it is larger than {} bytes", url, body.limit);
    if (result != CURLE_OK)
        throw Error("Cannot load {}: {}", url, curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Redirects have been followed by now, so this is the status of the last answer; 204 gives 2
    // and passes, 404 gives 4.
    if (status / 100 != 2)
        throw Error("Cannot load {}: HTTP status {}", url, status);
    return std::move(body.bytes);
}

} // namespace platform
