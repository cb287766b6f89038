#include "platform/media/VideoDecoder.h"

#include "platform/Prelude.h"
#include "platform/io/Downloads.h"
#include "platform/io/Limits.h"

#include <emscripten.h>

// The browser's video element decodes the pictures, playing on its own clock from the first picture asked for; each
// picture asked for is the one that it shows at that moment, drawn as the desktop draws its decoded frames.
namespace platform {
namespace {

/// How long a picture is taken to stand: reading one back costs a frame's time on a slow machine.
constexpr double pictureTime = 1.0 / 30;

// clang-format off
EM_JS(int, grabPicture, (const char* address, std::uint8_t* pixels, int width, int height), {
    const videos = Module.larkmontVideos;
    const entry = videos && videos.get(UTF8ToString(address));
    if (!entry || entry.video.ended)
        return 0;
    if (entry.video.paused)
        entry.video.play().catch(() => {});
    const context = entry.context = entry.context || entry.canvas.getContext("2d", {willReadFrequently: true});
    context.drawImage(entry.video, 0, 0, width, height);
    HEAPU8.set(context.getImageData(0, 0, width, height).data, pixels);
    return 1;
});

EM_JS(void, closeVideo, (const char* address), {
    const videos = Module.larkmontVideos;
    const entry = videos && videos.get(UTF8ToString(address));
    if (entry) {
        entry.video.pause();
        entry.video.removeAttribute("src");
        URL.revokeObjectURL(entry.url);
        videos.delete(UTF8ToString(address));
    }
});
// clang-format on

/// Two different files of one name must not share an element.
std::uint64_t fingerprintOf(ByteView content) {
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint8_t byte : content)
        hash = (hash ^ byte) * 1099511628211u;
    return hash;
}

} // namespace

struct VideoDecoder::Frames {
    std::string address;
    int width = 0;
    int height = 0;
};

VideoDecoder::VideoDecoder(Bytes mp4, std::string name) : frames(std::make_unique<Frames>()) {
    frames->address = formatText("video:{}:{}:{:016x}", name, mp4.size(), fingerprintOf(mp4));
    const auto answer = downloads::read(frames->address);
    if (!answer)
        throw AwaitingBrowser{frames->address, {}, {}, std::make_shared<const Bytes>(std::move(mp4))};
    if (!*answer)
        throw Error("Cannot decode {}: {}", name, answer->error);
    const auto size = split(asText(*answer->value), 'x');
    frames->width = leadingInt(size.front());
    frames->height = leadingInt(size.back());
    const char* refusal = frames->width <= 0 || frames->height <= 0                       ? "it holds no video"
                          : std::max(frames->width, frames->height) > limits::pictureSide ? "its pictures are too large"
                                                                                          : nullptr;
    if (refusal) {
        closeVideo(frames->address.c_str());
        throw Error("Cannot decode {}: {}", name, refusal);
    }
}

VideoDecoder::~VideoDecoder() {
    if (frames)
        closeVideo(frames->address.c_str());
}

std::optional<VideoFrame> VideoDecoder::nextFrame(double seconds) {
    Bitmap picture(frames->width, frames->height);
    if (!grabPicture(frames->address.c_str(), picture.pixels.data(), frames->width, frames->height))
        return std::nullopt;
    return VideoFrame{std::move(picture), seconds, seconds + pictureTime};
}

} // namespace platform
