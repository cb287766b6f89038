#include "platform/media/VideoDecoder.h"

#include "platform/io/Limits.h"
#include "platform/io/Owned.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace platform {

/// Turns the decoder's colours into RGBA, at the size of the first frame.
struct VideoDecoder::Scaler {
    int width;
    int height;
    Owned<SwsContext, sws_freeContext> context;
};

VideoDecoder::VideoDecoder(Bytes mp4, std::string name)
    : content(std::move(mp4)), track(content, Container::Mp4, Track::Kind::Picture, std::move(name)) {
    if (!track.exists())
        throw track.failure("it holds no video");
}

VideoDecoder::~VideoDecoder() = default;

std::optional<VideoFrame> VideoDecoder::nextFrame(double seconds) {
    while (const AVFrame* frame = track.nextFrame())
        if (track.endOf(*frame) >= seconds)
            return VideoFrame{toBitmap(*frame), track.startOf(*frame), track.endOf(*frame)};
    return {};
}

Bitmap VideoDecoder::toBitmap(const AVFrame& frame) {
    if (std::max(frame.width, frame.height) > limits::pictureSide)
        throw track.failure("its pictures are too large");
    if (!scaler)
        scaler.reset(new Scaler{frame.width, frame.height, nullptr});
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
