/*
 * Runs an httplib server on a thread of its own and answers GET requests from a table of replies
 * that the test fills in. The test writes the table while server threads read it, so both sides
 * take the mutex in State. The constructor returns only once the server is running; the destructor
 * first releases stalled requests, then stops the server and joins its thread.
 */
#include "support/LoopbackServer.h"

#include "support/MediaFiles.h"
#include "support/Prelude.h"

#include <httplib.h>

namespace support {
namespace {

struct Reply {
    int status = 404;
    std::string body;
    std::string location;
    bool stalls = false;
};

std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const TemporaryFolder folder;
    const auto key = folder.path / "key.pem";
    const auto certificate = folder.path / "certificate.pem";
    runTool(base::formatText("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{}' -out '{}' "
                             "2>/dev/null",
                             key.string(), certificate.string()));
    // The server loads both files while it is constructed, so they may vanish with the folder on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

} // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;
    std::mutex mutex;
    std::condition_variable closing;
    bool closed = false;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requested;

    void set(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requested.push_back(request.path);
        // An unknown path inserts a default Reply, which is where the 404 comes from. The copy
        // keeps this answer fixed while the wait below gives up the mutex.
        const Reply reply = replies[request.path];
        // A stalled request waits without holding the mutex, so other paths are still answered and
        // recorded.
        closing.wait(lock, [&] { return closed || !reply.stalls; });
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>()) {
    const bool plain = scheme == Scheme::Http;
    state->server = plain ? std::make_unique<httplib::Server>() : makeSelfSignedServer();
    state->server->Get(".*", [this](const auto& request, auto& response) { state->answer(request, response); });
    // Binding comes before the thread starts, so the port is known for the origin and url() is
    // right from the beginning.
    const int port = state->server->bind_to_any_port("127.0.0.1");
    state->origin = base::formatText("{}://127.0.0.1:{}", plain ? "http" : "https", port);
    state->listener = std::thread([this] { state->server->listen_after_bind(); });
    while (!state->server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state->mutex);
        state->closed = true;
    }
    // The listener finishes only after its handlers return, so a request still stalled would keep
    // join() waiting forever.
    state->closing.notify_all();
    state->server->stop();
    state->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return state->origin + path;
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    state->set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    state->set(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::stall(const std::string& path) {
    state->set(path, {.stalls = true});
}

std::vector<std::string> LoopbackServer::requestedPaths() const {
    const std::lock_guard lock(state->mutex);
    return state->requested;
}

} // namespace support
