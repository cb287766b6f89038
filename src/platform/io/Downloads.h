/// In a browser the page reads its own folder and the network, and decodes its sounds, through the browser, which
/// answers later on the page's one thread. Work that needs an answer which has not arrived yet throws AwaitingBrowser;
/// Tasks asks the browser, and runs the work again from the start once the answer has arrived. Work touches no game
/// objects, so running it again is harmless.
#pragma once

#include "platform/io/Bytes.h"
#include "platform/io/Http.h"
#include "platform/io/Tasks.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Deliberately no std::exception, so that the work's own error handling lets it through.
struct AwaitingBrowser {
    /// Of the download, or a name for the decoding.
    std::string address;
    HttpOptions options;
    /// When given, the browser decodes this sound rather than fetching the address: the answer is 16-bit stereo at
    /// soundRate.
    std::shared_ptr<const Bytes> encodedSound{};
    /// When given, the browser opens this MP4 in a video element kept under the address: the answer is its size, as
    /// in "640x360".
    std::shared_ptr<const Bytes> video{};
};

constexpr int soundRate = 44100;

namespace downloads {

/// Where the application's folder appears to the program; its files are fetched from "app/" beside the page.
constexpr std::string_view appFolder = "/app";

/// What has arrived for the address; none while nothing has. A failed download gives its reason. It is kept until
/// released, so that work which reads several files can be run again.
std::optional<Outcome<Bytes>> read(const std::string& address);
void release(const std::string& address);

/// Asks the browser, unless the same is on its way already; `arrived` is called from the browser between frames.
/// Gives a number by which the question can be abandoned, or 0 when the answer is already there.
int start(const AwaitingBrowser& question, std::function<void()> arrived);
void abandon(int download);

/// Fetches the application's files into its folder, and calls `done` with the names of those that failed.
void preload(const std::vector<std::string>& files, std::function<void(const std::vector<std::string>&)> done);

} // namespace downloads
} // namespace platform
