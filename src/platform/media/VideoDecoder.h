/// Decoding the pictures of an MP4 file one after another.
#pragma once

#include "platform/io/Bitmap.h"
#include "platform/io/Bytes.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct VideoFrame {
    Bitmap picture;
    /// The seconds between which the picture is on show.
    double start = 0;
    double end = 0;
};

/// For one thread at a time. A damaged video throws an error that holds its name.
class VideoDecoder {
public:
    VideoDecoder(Bytes mp4, std::string name);
    ~VideoDecoder();

    /// The next frame that is not over at `seconds`, or none after the last. Late frames are passed over, so that a
    /// slow machine loses pictures and not time.
    std::optional<VideoFrame> nextFrame(double seconds);

private:
    struct Frames;
    std::unique_ptr<Frames> frames;
};

} // namespace platform
