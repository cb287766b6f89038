/// A blocking HTTP(S) GET, for use on a worker.
#pragma once

#include "base/Stop.h"
#include "platform/io/Bytes.h"
#include "platform/io/Limits.h"

#include <chrono>
#include <string>

namespace platform {

struct HttpOptions {
    /// For the whole request; zero leaves only the time-outs for connecting and for a stalled transfer.
    std::chrono::milliseconds timeout{0};
    std::size_t sizeLimit = limits::download;
    /// For an answer that steers the program: only HTTPS will do, or plain HTTP that does not leave this machine.
    bool trustedOnly = false;
};

/// Answers the body of a 2xx response, following redirects as long as they stay on http(s), and verifying
/// certificates and host names. Anything else, a stop request included, throws an error that names the address.
Bytes httpGet(const std::string& url, const HttpOptions& options, base::StopToken stop);

/// Whether the host lies under ".invalid", the domain that is reserved never to exist.
bool namesInvalidHost(const std::string& url);

} // namespace platform
