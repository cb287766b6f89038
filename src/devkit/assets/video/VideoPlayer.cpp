/*
 * Shows a video stream as an image inside the player's own container. play opens the stream, and
 * its events drive the rest: onStarted adds the picture and onEnded clears up and announces the
 * end. play, onEnded and dispose all release what is running through stop.
 */
#include "devkit/assets/video/VideoPlayer.h"

#include "platform/Runtime.h"
#include "platform/display/Image.h"

namespace devkit {

void VideoPlayer::dispose() {
    stop();
    container->removeFromParent(true);
    MessageDispatcher::dispose();
}

void VideoPlayer::play(const std::string& url, double volume) {
    stop();
    log("play");
    log("initTexture");
    stream = make<VideoStream>(url, volume,
                               VideoStream::Events{{this, &VideoPlayer::onStarted}, {this, &VideoPlayer::onEnded}});
}

void VideoPlayer::playFile(const std::string&, double) {
    throw Error("not implemented");
}

// Each member is emptied before its object is let go, so a repeated stop finds nothing to do.
void VideoPlayer::stop() {
    drawingEveryFrame = nullptr;
    if (picture)
        std::exchange(picture, nullptr)->removeFromParent(true);
    if (stream) {
        log("stop");
        std::exchange(stream, nullptr)->close();
    }
}

void VideoPlayer::onStarted(const Ref<Texture>& texture) {
    picture = make<Image>(texture);
    container->addChild(picture);
    drawingEveryFrame = runtime().stage().drawEveryFrame();
    dispatchMessage(VideoPlayerMessage::ON_STARTED);
}

void VideoPlayer::onEnded(const std::optional<std::string>& failure) {
    if (failure)
        log(*failure);
    log(failure ? "Stream not found" : "Stream complete");
    // Stopping comes before the message, so that a listener may call play from ON_COMPLETE without
    // having its new stream closed.
    stop();
    dispatchMessage(VideoPlayerMessage::ON_COMPLETE);
}

} // namespace devkit
