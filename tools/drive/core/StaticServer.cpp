/*
 * Answers HTTP requests on a local port and builds a temporary folder that stands for the game's
 * own, with a configuration that names this port. The constructor binds the port first, because
 * the configuration needs its number, and starts the listening thread last. Requests are answered
 * from the folder of answers if it has something for the path, else with a plain picture or a 404.
 * The destructor ends the thread before it deletes the folder.
 */
#include "drive/core/StaticServer.h"

#include "platform/io/Bitmap.h"
#include "platform/io/Files.h"

#include <httplib.h>

#include <thread>

namespace drive {
namespace fs = std::filesystem;
using namespace platform;

namespace {

const std::string configuredAddressKey = "String$engineStaticBaseURL";

struct PictureSize {
    std::string_view kind;
    int width;
    int height;
};

/// The sizes at which the lobby draws each kind of picture.
constexpr std::array pictureSizes{PictureSize{"_icon.", 190, 190}, PictureSize{"_banner.", 740, 200},
                                  PictureSize{"_poster.", 1920, 840}};

std::string pictureFor(const std::string& path) {
    // The first kind whose mark occurs anywhere in the path decides: "/a/x_icon.png" gives 190 by
    // 190. A path without a mark gets 256 by 256.
    const auto known =
        ranges::find_if(pictureSizes, [&](const auto& size) { return path.find(size.kind) != std::string::npos; });
    const PictureSize size = known == pictureSizes.end() ? PictureSize{"", 256, 256} : *known;
    Bitmap picture(size.width, size.height);
    for (std::size_t byte = 0; byte < picture.pixels.size(); ++byte) {
        // Channels 0, 1 and 2 shift the colour by 16, 8 and 0 bits, which gives 0xD0, 0x60 and
        // 0x2A; channel 3 is set to 0xFF.
        const int channel = static_cast<int>(byte % Bitmap::bytesPerPixel);
        picture.pixels[byte] =
            static_cast<std::uint8_t>(channel == 3 ? 0xFF : StaticServer::pictureColour >> (16 - 8 * channel) & 0xFF);
    }
    const Bytes encoded = encodePng(picture);
    // The length is passed along because PNG data contains zero bytes, at which a plain C string
    // would end.
    return {reinterpret_cast<const char*>(encoded.data()), encoded.size()};
}

std::string configuredAddress(const fs::path& appDir) {
    const Value config = parseJson(asFileText(readFile(appDir / "factoriesConfig.json")));
    const Value& address = config["modelFactory"][configuredAddressKey]["value"];
    if (!address.isText())
        throw Error("The configuration names no static server ('{}')", configuredAddressKey);
    return address.text();
}

std::optional<std::string> answerFile(const fs::path& answers, const std::string& path, std::string_view suffix) {
    // Leading slashes are dropped, since joining an absolute path would replace the folder.
    // "/a/b.json" with ".delay" becomes "a/b.json.delay" inside it.
    const fs::path file = answers / (path.substr(path.find_first_not_of('/')) + std::string(suffix));
    // Without a folder of answers, with two dots anywhere in the path, or without a regular file
    // there, the result is none and the caller goes on to its next case.
    if (answers.empty() || path.find("..") != std::string::npos || !fs::is_regular_file(file))
        return std::nullopt;
    return std::string(asFileText(readFile(file)));
}

void answer(const fs::path& answers, const std::string& path, httplib::Response& response) {
    // The delay comes before whatever answer follows, a 404 included.
    if (const auto delay = answerFile(answers, path, ".delay"))
        std::this_thread::sleep_for(std::chrono::duration<double>(std::stod(*delay)));
    // A redirect wins over a body, and a body over the generated picture. Paths ending in .jpg are
    // sent PNG data too, and the content type says so.
    if (const auto location = answerFile(answers, path, ".redirect"))
        response.set_redirect(std::string(trim(*location)));
    else if (const auto body = answerFile(answers, path, ""))
        response.set_content(*body, path.ends_with(".json") ? "application/json" : "application/octet-stream");
    else if (path.ends_with(".png") || path.ends_with(".jpg"))
        response.set_content(pictureFor(path), "image/png");
    else
        response.status = 404;
}

} // namespace

struct StaticServer::State {
    httplib::Server server;
    std::thread listener;
    fs::path appDir = makeTemporaryFolder("larkmont-static");
};

StaticServer::StaticServer(const fs::path& gameAppDir, fs::path answers) : state(std::make_unique<State>()) {
    // The handler keeps its own copy of the folder's path, because it runs after the constructor's
    // parameter is gone.
    state->server.Get(".*", [answers](const httplib::Request& request, httplib::Response& response) {
        answer(answers, request.path, response);
    });
    const int port = state->server.bind_to_any_port("127.0.0.1");

    // Links to the game's files, but for the configuration, which names this server in place of the real one.
    for (const auto& entry : fs::recursive_directory_iterator(gameAppDir)) {
        // The iterator gives a folder before what is in it, so the parent of each link already
        // exists.
        const fs::path copy = state->appDir / entry.path().lexically_relative(gameAppDir);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry.path(), copy);
    }
    // The address is taken from factoriesConfig.json alone, but it is replaced in each top-level
    // file whose name starts with "factoriesConfig".
    const std::string address = configuredAddress(gameAppDir);
    for (const auto& entry : fs::directory_iterator(gameAppDir)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("factoriesConfig"))
            continue;
        // The link has to go first, since writing through it would change the game's own file.
        fs::remove(state->appDir / name);
        const std::string config(asFileText(readFile(entry.path())));
        writeFile(state->appDir / name, replaceAll(config, address, formatText("http://127.0.0.1:{}", port)));
    }
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    // Until then stopping it would not end its loop.
    while (!state->server.is_running())
        std::this_thread::yield();
}

StaticServer::~StaticServer() {
    // Stopping ends the listening loop, without which the join would wait for ever. The join
    // itself is needed because destroying a running thread ends the program.
    state->server.stop();
    state->listener.join();
    // Takes the error instead of an exception, which must not leave a destructor. Removing the
    // folder deletes the links and not the files they lead to.
    std::error_code ignored;
    fs::remove_all(state->appDir, ignored);
}

const fs::path& StaticServer::appDir() const {
    return state->appDir;
}

} // namespace drive
