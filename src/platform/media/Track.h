/// One decoded track of an MP3 or MP4 file that is held in memory; shared by the sound and video decoders.
#pragma once

#include "platform/Prelude.h"
#include "platform/io/Bytes.h"

#include <memory>
#include <string>

struct AVFrame;

namespace platform {

enum class Container { Mp3, Mp4 };

/// FFmpeg sees these bytes and the one demuxer asked for, so a file can never make it open anything else.
class Track {
public:
    enum class Kind { Sound, Picture };

    /// `content` is not copied and must outlive the track. Throws when it is damaged.
    Track(ByteView content, Container container, Kind kind, std::string name);
    ~Track();

    /// Whether the file has a track of the kind asked for.
    bool exists() const;

    /// The next frame, valid until the following call, or none after the last.
    const AVFrame* nextFrame();

    /// Seconds from the start of the track to the moment at which the frame begins or ends.
    double startOf(const AVFrame& frame) const;
    double endOf(const AVFrame& frame) const;

    /// An error that names the file.
    Error failure(std::string_view reason) const;
    /// Passes an FFmpeg status through unless it reports a failure.
    int check(int status) const;

private:
    struct State;

    void openContainer(Container container);
    void openDecoder(Kind kind);
    void feedDecoder();

    std::string name;
    std::unique_ptr<State> state;
};

} // namespace platform
