/// A real web server on this machine, for as long as the object lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A path that was given no reply answers 404.
class LoopbackServer {
public:
    enum class Scheme { Http, SelfSignedHttps };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    std::string url(const std::string& path = "") const;

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    /// Accepts requests for the path and never answers them.
    void stall(const std::string& path);

    std::vector<std::string> requestedPaths() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace support
