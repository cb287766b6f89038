/*
 * Keeps a table, by address, of the questions put to the browser and their answers. start adds an
 * entry and passes it to one of three JavaScript functions, which fetch an address, decode a sound
 * or open a video. They answer through larkmont_download_buffer and larkmont_download_done, which
 * fill the entry and call its listeners. After that, read finds the outcome under the address
 * until release drops it. The number given to a question ties the JavaScript side to its entry,
 * and is known only while the question is open.
 */
#include "platform/io/Downloads.h"

#include "platform/Prelude.h"
#include "platform/io/Files.h"

#include <emscripten.h>

namespace platform::downloads {
namespace {

// The JavaScript below passes these by position, so that 1 is Status, 4 is TimedOut and 7 is
// Unplayable. A change of order here needs the same change there.
enum class Failure { None, Status, Network, TooLarge, TimedOut, Untrusted, Undecodable, Unplayable };

struct Download {
    int number = 0;
    // How many callers of start have not abandoned the question; the browser is told to stop when
    // this reaches zero.
    int interested = 0;
    std::vector<std::function<void()>> listeners;
    bool done = false;
    Outcome<Bytes> outcome;
};

// Pointers to a Download stay valid while other entries come and go, because a std::map does not
// move its elements.
std::map<std::string, Download> byAddress;
// Holds open questions only. An answer or the last abandon removes the number, so whatever comes
// later under it finds nothing.
std::map<int, std::string> addressOf;
int lastNumber = 0;

std::string reasonFor(Failure failure, int status) {
    switch (failure) {
    case Failure::Status:
        return status == 404 ? "it is not there (HTTP 404)" : formatText("the server answered {}", status);
    case Failure::Network: return "the connection failed";
    case Failure::TooLarge: return "it is too large";
    case Failure::TimedOut: return "the server did not answer in time";
    case Failure::Untrusted: return "it was redirected to an address that is not trusted";
    case Failure::Undecodable: return "it is not a sound that the browser can decode";
    case Failure::Unplayable: return "it is not a video that the browser can play";
    case Failure::None: break;
    }
    return "";
}

// The body is counted as it comes, so that a server cannot make the page hold more than the limit.
// clang-format off
EM_JS(void, fetchInBrowser, (int number, const char* address, double timeout, double limit, int trustedOnly), {
    const url = UTF8ToString(address);
    const running = Module.larkmontDownloads = Module.larkmontDownloads || new Map();
    const controller = new AbortController();
    let timedOut = false;
    const timer = timeout > 0 ? setTimeout(() => { timedOut = true; controller.abort(); }, timeout) : 0;
    running.set(number, controller);
    const finish = (status, failure, bytes) => {
        clearTimeout(timer);
        if (!running.delete(number))
            return;
        if (bytes)
            HEAPU8.set(bytes, _larkmont_download_buffer(number, bytes.length));
        _larkmont_download_done(number, status, failure);
    };
    const trusted = (where) => {
        const parsed = new URL(where);
        return parsed.protocol == 'https:' || ['localhost', '127.0.0.1', '[::1]'].includes(parsed.hostname);
    };
    const lost = () => timedOut ? 4 : 2;
    (async () => {
        let response;
        try {
            // fetch also succeeds for a status such as 404, which is sorted out further down; only
            // a lost connection or an abort ends in the catch.
            response = await fetch(url, {signal: controller.signal, credentials: 'same-origin'});
        } catch (error) {
            return finish(0, lost(), null);
        }
        if (trustedOnly && !trusted(response.url))
            return finish(response.status, 5, null);
        if (!response.ok)
            return finish(response.status, 1, null);
        const parts = [];
        let size = 0;
        try {
            const reader = response.body.getReader();
            for (;;) {
                const {done, value} = await reader.read();
                if (done)
                    break;
                size += value.length;
                // With a limit of 10 bytes, pieces of 6 and 5 make 11, and the download ends as
                // TooLarge before the second piece is kept.
                if (size > limit) {
                    controller.abort();
                    return finish(response.status, 3, null);
                }
                parts.push(value);
            }
        } catch (error) {
            return finish(response.status, lost(), null);
        }
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
            // Pieces of 6 and 3 bytes go to positions 0 and 6 of an array of 9.
            bytes.set(part, at);
            at += part.length;
        }
        finish(response.status, 0, bytes);
    })();
});
// clang-format on

// The element waits under the address, with a canvas from which its pictures are read, until the decoder closes it.
// clang-format off
EM_JS(void, openVideoInBrowser, (int number, const std::uint8_t* mp4, int size, const char* address), {
    const running = Module.larkmontDownloads = Module.larkmontDownloads || new Map();
    const videos = Module.larkmontVideos = Module.larkmontVideos || new Map();
    const key = UTF8ToString(address);
    const url = URL.createObjectURL(new Blob([HEAPU8.slice(mp4, mp4 + size)], {type: "video/mp4"}));
    const video = document.createElement("video");
    const canvas = document.createElement("canvas");
    running.set(number, null);
    const finish = (failure, bytes) => {
        if (!running.delete(number))
            return;
        if (bytes)
            HEAPU8.set(bytes, _larkmont_download_buffer(number, bytes.length));
        _larkmont_download_done(number, 200, failure);
    };
    video.muted = true;
    video.playsInline = true;
    video.preload = "auto";
    video.onloadeddata = () => {
        canvas.width = video.videoWidth;
        canvas.height = video.videoHeight;
        finish(0, new TextEncoder().encode(video.videoWidth + "x" + video.videoHeight));
    };
    video.onerror = () => {
        URL.revokeObjectURL(url);
        videos.delete(key);
        finish(7, null);
    };
    videos.set(key, {video: video, canvas: canvas, url: url});
    video.src = url;
});
// clang-format on

// The bytes are copied at once; the answer is interleaved 16-bit stereo.
// clang-format off
EM_JS(void, decodeInBrowser, (int number, const std::uint8_t* sound, int size, int rate), {
    const running = Module.larkmontDownloads = Module.larkmontDownloads || new Map();
    const encoded = HEAPU8.slice(sound, sound + size).buffer;
    running.set(number, null);
    const finish = (failure, bytes) => {
        if (!running.delete(number))
            return;
        if (bytes)
            HEAPU8.set(bytes, _larkmont_download_buffer(number, bytes.length));
        _larkmont_download_done(number, 200, failure);
    };
    const context = new OfflineAudioContext(2, 1, rate);
    context.decodeAudioData(encoded).then((decoded) => {
        const frames = decoded.length;
        const left = decoded.getChannelData(0);
        const right = decoded.numberOfChannels > 1 ? decoded.getChannelData(1) : left;
        const samples = new Int16Array(frames * 2);
        for (let frame = 0; frame < frames; ++frame) {
            // A sample of 1.0 becomes 32767. Decoded sound can go beyond that range: 1.2 gives
            // 39320, which is cut to 32767 instead of wrapping round to a negative value.
            samples[2 * frame] = Math.max(-32768, Math.min(32767, Math.round(left[frame] * 32767)));
            // Frame 3 fills places 6 and 7. For a mono sound `right` is the left channel, so both
            // places get the same value.
            samples[2 * frame + 1] = Math.max(-32768, Math.min(32767, Math.round(right[frame] * 32767)));
        }
        finish(0, new Uint8Array(samples.buffer));
    }, () => finish(6, null));
});
// clang-format on

// clang-format off
EM_JS(void, abortInBrowser, (int number), {
    const running = Module.larkmontDownloads;
    const controller = running && running.get(number);
    if (running && running.delete(number) && controller)
        controller.abort();
});
// clang-format on

Download* find(int number) {
    // The entry is sure to exist for a number found here: release leaves open questions alone, and
    // abandon removes both sides together.
    const auto address = addressOf.find(number);
    return address == addressOf.end() ? nullptr : &byAddress.at(address->second);
}

} // namespace

// Gives a copy, so the stored answer is still there when the work runs again.
std::optional<Outcome<Bytes>> read(const std::string& address) {
    const auto download = byAddress.find(address);
    if (download == byAddress.end() || !download->second.done)
        return std::nullopt;
    return download->second.outcome;
}

// An open question stays, because its listeners are still waiting and the browser will answer
// under its number.
void release(const std::string& address) {
    if (const auto download = byAddress.find(address); download != byAddress.end() && download->second.done)
        byAddress.erase(download);
}

// A second caller for an open address joins it: the listener is added, the same number comes back,
// and the browser is not asked again.
int start(const AwaitingBrowser& question, std::function<void()> arrived) {
    const std::string& address = question.address;
    auto [download, isNew] = byAddress.try_emplace(address);
    // `arrived` is dropped without being called in this case, so a caller that gets 0 has to go on
    // to read by itself.
    if (download->second.done)
        return 0;
    download->second.listeners.push_back(std::move(arrived));
    ++download->second.interested;
    if (isNew) {
        // Numbers begin at 1, which keeps 0 free to mean that the answer is there.
        download->second.number = ++lastNumber;
        addressOf[lastNumber] = address;
        // A video goes before a sound, and a question with neither is a fetch. The JavaScript
        // copies the address and the bytes during the call, so these pointers need not last any
        // longer.
        if (const auto& video = question.video)
            openVideoInBrowser(lastNumber, video->data(), static_cast<int>(video->size()), address.c_str());
        else if (const auto& sound = question.encodedSound)
            decodeInBrowser(lastNumber, sound->data(), static_cast<int>(sound->size()), soundRate);
        else
            fetchInBrowser(lastNumber, address.c_str(), static_cast<double>(question.options.timeout.count()),
                           static_cast<double>(question.options.sizeLimit), question.options.trustedOnly);
    }
    return download->second.number;
}

void abandon(int number) {
    Download* download = find(number);
    // With two callers waiting, the first abandon lowers the count from 2 to 1 and the download
    // goes on; the second brings it to 0 and ends it.
    if (!download || download->done || --download->interested > 0)
        return;
    // This takes the number off the browser's list first, so the finish that follows an aborted
    // fetch does nothing. Sounds and videos have no controller: they run on, and their answer is
    // ignored.
    abortInBrowser(number);
    // The address is looked up through the number, so the number has to go last.
    byAddress.erase(addressOf.at(number));
    addressOf.erase(number);
}

void preload(const std::vector<std::string>& files, std::function<void(const std::vector<std::string>&)> done) {
    // The listeners run after this function has returned, so they share the counter and the list
    // of failures through pointers.
    auto waiting = std::make_shared<std::size_t>(files.size());
    auto failed = std::make_shared<std::vector<std::string>>();
    // With no files there would be no listener to call `done`.
    if (files.empty())
        return done({});
    for (const std::string& file : files) {
        const std::string address = "app/" + file;
        start({address, {}}, [=] {
            auto outcome = read(address).value_or(Outcome<Bytes>{{}, "it was released"});
            release(address);
            try {
                if (!outcome)
                    throw Error("{}", outcome.error);
                // From here on readFile finds the file in the folder and has no need to ask the
                // browser.
                writeFile(std::filesystem::path(appFolder) / file, *outcome);
            } catch (const std::exception& error) {
                // Every failure is caught and noted, so that the countdown below still happens and
                // `done` is called.
                failed->push_back(formatText("{}: {}", file, error.what()));
            }
            if (--*waiting == 0)
                done(*failed);
        });
    }
}

} // namespace platform::downloads

using namespace platform::downloads;

extern "C" {

// Makes room for the answer and tells the JavaScript where to copy it. `done` is still false at
// this point, so read does not show the unfilled bytes.
EMSCRIPTEN_KEEPALIVE std::uint8_t* larkmont_download_buffer(int number, std::size_t size) {
    Download* download = find(number);
    if (!download)
        return nullptr;
    download->outcome.value.emplace(size);
    return download->outcome.value->data();
}

EMSCRIPTEN_KEEPALIVE void larkmont_download_done(int number, int status, int failure) {
    Download* download = find(number);
    if (!download)
        return;
    // The caller may still hold the number; abandoning it from now on does nothing, and the answer
    // stays until it is released.
    addressOf.erase(number);
    download->done = true;
    if (const auto kind = static_cast<Failure>(failure); kind != Failure::None) {
        // A failed answer keeps no bytes, only its reason.
        download->outcome.value.reset();
        download->outcome.error = reasonFor(kind, status);
    } else if (!download->outcome.value) {
        download->outcome.value.emplace();
    }
    // The list is moved out first because a listener may release the address, as the one in
    // preload does. That destroys this Download, so nothing here may touch it once the listeners
    // run.
    for (const auto& listener : std::exchange(download->listeners, {}))
        listener();
}
}
