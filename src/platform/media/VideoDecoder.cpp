/*
 * Picks decoded video frames by time and turns them into RGBA pictures. `nextFrame` pulls frames
 * from the track in order and converts just the one it returns, so a frame that is passed over
 * costs no colour conversion. `Frames` holds the file's bytes, the track that reads them and the
 * converter together for as long as the decoder lives.
 */
#include "platform/media/VideoDecoder.h"

#include "platform/io/Limits.h"
#include "platform/io/Owned.h"
#include "platform/media/Track.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace platform {

namespace {

/// Turns the decoder's colours into RGBA, at the size of the first frame.
struct Scaler {
    int width;
    int height;
    Owned<SwsContext, sws_freeContext> context;
};

} // namespace

struct VideoDecoder::Frames {
    Frames(Bytes mp4, std::string name)
        : content(std::move(mp4)), track(content, Container::Mp4, Track::Kind::Picture, std::move(name)) {}

    Bitmap toBitmap(const AVFrame& frame);

    // Must stay above `track`, which views these bytes without a copy: members are built in this
    // order and destroyed in reverse.
    Bytes content;
    Track track;
    std::unique_ptr<Scaler> scaler;
};

VideoDecoder::VideoDecoder(Bytes mp4, std::string name)
    : frames(std::make_unique<Frames>(std::move(mp4), std::move(name))) {
    if (!frames->track.exists())
        throw frames->track.failure("it holds no video");
}

VideoDecoder::~VideoDecoder() = default;

std::optional<VideoFrame> VideoDecoder::nextFrame(double seconds) {
    Track& track = frames->track;
    // With frames of 0.04 seconds and `seconds` at 0.1, those ending at 0.04 and 0.08 are dropped
    // and the one ending at 0.12 is returned.
    while (const AVFrame* frame = track.nextFrame())
        if (track.endOf(*frame) >= seconds)
            return VideoFrame{frames->toBitmap(*frame), track.startOf(*frame), track.endOf(*frame)};
    return {};
}

Bitmap VideoDecoder::Frames::toBitmap(const AVFrame& frame) {
    if (std::max(frame.width, frame.height) > limits::pictureSide)
        throw track.failure("its pictures are too large");
    if (!scaler)
        scaler.reset(new Scaler{frame.width, frame.height, nullptr});
    // The call either reuses the old context or frees it, so ownership is released first; keeping
    // it here as well would free it twice.
    scaler->context.reset(sws_getCachedContext(scaler->context.release(), frame.width, frame.height,
                                               static_cast<AVPixelFormat>(frame.format), scaler->width, scaler->height,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler->context)
        throw track.failure("its colour format is unknown");

    // The converter works in whole blocks of pixels and may write past the end of the last row.
    Bitmap picture(scaler->width, scaler->height);
    const auto size = picture.pixels.size();
    picture.pixels.resize(size + 64);
    std::uint8_t* planes[4] = {picture.pixels.data()};
    const int strides[4] = {picture.stride()};
    track.check(sws_scale(scaler->context.get(), frame.data, frame.linesize, 0, frame.height, planes, strides));
    picture.pixels.resize(size);
    return picture;
}

} // namespace platform
