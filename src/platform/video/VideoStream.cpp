/*
 * Loads a whole file, decodes its sound and first picture on a worker, and then shows picture
 * after picture as the clock moves on. While one picture is shown, the next is decoded in the
 * background and waits in nextFrame until its start time. A failure at any stage is only noted,
 * and advanceTime turns it into the ended event.
 */
#include "platform/video/VideoStream.h"

#include "platform/Runtime.h"
#include "platform/io/Fetcher.h"
#include "platform/media/SoundDecoder.h"

namespace platform {

VideoStream::VideoStream(std::string address, double volume, Events events)
    : address(std::move(address)), volume(volume), events(std::move(events)) {}

void VideoStream::init() {
    Animatable::init();
    pending = runtime().fetcher().fetchAndDecode(address, std::bind_front(open, address), {this, &VideoStream::start},
                                                 {.sizeLimit = limits::videoDownload});
    runtime().realClock().add(refTo(this));
}

VideoStream::Opened VideoStream::open(const std::string& address, Bytes mp4) {
    // The sound is read first, because the decoder then takes the bytes over.
    Pcm sound = decodeSound(mp4, Container::Mp4, address);
    auto decoder = std::make_shared<VideoDecoder>(std::move(mp4), address);
    auto firstFrame = decoder->nextFrame(0);
    if (!firstFrame)
        throw Error("Cannot decode {}: it holds no picture", address);
    return {std::move(decoder), std::move(*firstFrame), std::move(sound)};
}

void VideoStream::start(Outcome<Opened>& opened) {
    // A failure waits for the clock, so that a looping player asks for a missing file once a frame and no faster.
    if (!opened) {
        failure = opened.error;
        return;
    }
    decoder = opened->decoder;
    position = opened->firstFrame.start;
    shownUntil = opened->firstFrame.end;
    texture = make<Texture>(std::move(opened->firstFrame.picture));
    sound = runtime().audio().play(address, opened->sound, {.volume = volume});
    // Started before the event goes out, so a listener that closes the stream cancels this job
    // too.
    decodeAhead();
    // A reference of its own, because a listener may call close, which empties the member.
    events.started(Ref<Texture>(texture));
}

void VideoStream::decodeAhead() {
    // The worker gets its own copies of the decoder reference and the position, so close can drop
    // the member while a decode is running.
    const auto decode = [decoder = decoder, now = position](StopToken) { return decoder->nextFrame(now); };
    pending = runtime().tasks().run(Work::Local, decode, {this, &VideoStream::takeDecoded});
}

void VideoStream::takeDecoded(Outcome<std::optional<VideoFrame>>& frame) {
    if (frame)
        nextFrame = std::move(*frame);
    else
        failure = frame.error;
    // An empty result without an error means the video has no further picture.
    hasMoreFrames = nextFrame.has_value();
}

void VideoStream::advanceTime(double seconds) {
    // Loading time does not count, as the position moves only once there is a picture.
    if (texture)
        position += seconds;
    // The last picture stays up for its full time. hasMoreFrames begins as true, so the stream
    // does not end while it loads.
    if (failure || (!hasMoreFrames && position >= shownUntil))
        return end();
    // If the next picture is not decoded yet, the current one simply stays.
    if (nextFrame && position >= nextFrame->start) {
        shownUntil = nextFrame->end;
        texture->update(std::exchange(nextFrame, {})->picture);
        decodeAhead();
    }
}

void VideoStream::end() {
    // Everything is released before the listener hears of the end; close leaves the failure in
    // place for it.
    close();
    events.ended(failure);
}

void VideoStream::close() {
    pending.cancel();
    decoder = nullptr;
    nextFrame.reset();
    // Texture and sound are made together in start, so one check covers both, and closing during
    // loading skips them.
    if (texture) {
        std::exchange(texture, nullptr)->dispose();
        sound->stop();
    }
    leaveClock();
}

} // namespace platform
