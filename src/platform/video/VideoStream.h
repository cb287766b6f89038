/// Plays an MP4, with its sound, into a texture.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/clock/FrameClock.h"
#include "platform/display/Texture.h"
#include "platform/io/Tasks.h"
#include "platform/media/VideoDecoder.h"

namespace platform {

/// One playing of one video, on the real clock. The file is loaded whole; workers decode one picture ahead.
class VideoStream final : public Animatable {
public:
    struct Events {
        /// The texture holds the first picture, and each later one in its turn.
        Callback<const Ref<Texture>&> started;
        /// With the reason, which names the file, when the video could not be loaded or played to its end.
        Callback<const std::optional<std::string>&> ended;
    };

    VideoStream(std::string address, double volume, Events events);
    void init() override;

    /// Stops picture and sound, and disposes the texture. No event follows.
    void close();

    void advanceTime(double seconds) override;

private:
    struct Opened {
        std::shared_ptr<VideoDecoder> decoder;
        VideoFrame firstFrame;
        Pcm sound;
    };

    static Opened open(const std::string& address, Bytes mp4);
    void start(Outcome<Opened>& opened);
    void decodeAhead();
    void takeDecoded(Outcome<std::optional<VideoFrame>>& frame);
    void end();

    std::string address;
    double volume;
    Events events;

    Job pending;
    std::shared_ptr<VideoDecoder> decoder;
    Ref<Texture> texture;
    Ref<SoundChannel> sound;
    std::optional<VideoFrame> nextFrame;
    double position = 0;
    double shownUntil = 0;
    bool hasMoreFrames = true;
    std::optional<std::string> failure;
};

} // namespace platform
