/*
 * Shows a video in two layers on the native stage: a black backdrop at once, and the picture when
 * the stream hands over its texture. Control runs from play through a deferred open to
 * showPicture, and ends in close, which the stream's second event also reaches. The application is
 * inactive from open until close.
 */
#include "platform/services/standins/LocalFullScreenPlayer.h"

#include "platform/Runtime.h"
#include "platform/io/Fetcher.h"

namespace platform {

void LocalFullScreenPlayer::play(const std::string& location, Source source) {
    if (source == Source::OnSdCard)
        runtime().fetcher().allowFolder(cacheFolder());
    later([this, location] { open(location); });
}

void LocalFullScreenPlayer::open(const std::string& location) {
    dismiss();
    if (answers("fail")) {
        // Deferred so that it runs after the setActive(false) below; called directly, it would
        // leave the application inactive.
        later([this] { close(); });
    } else {
        backdrop = make<Placeholder>("", 0x000000);
        stream = make<VideoStream>(
            location, 1,
            VideoStream::Events{{this, &LocalFullScreenPlayer::showPicture}, {this, &LocalFullScreenPlayer::close}});
    }
    runtime().application().setActive(false);
}

void LocalFullScreenPlayer::showPicture(const Ref<Texture>& texture) {
    picture = make<Image>(texture);
    fitPicture();
    runtime().nativeStage().addEventListener(ResizeEvent::RESIZE, {this, &LocalFullScreenPlayer::fitPicture});
    runtime().nativeStage().addChild(picture);
}

void LocalFullScreenPlayer::fitPicture() {
    const Rectangle& window = runtime().nativeStage().viewport();
    const Texture& texture = *picture->texture();
    // The smaller ratio keeps the whole picture visible: 640 by 360 in a window of 1280 by 800 is
    // scaled by 2, which leaves 40 above and below.
    picture->setScale(std::min(window.width / texture.width(), window.height / texture.height()));
    picture->setPosition((window.width - picture->width()) / 2, (window.height - picture->height()) / 2);
}

void LocalFullScreenPlayer::dismiss() {
    // Goes first, because fitPicture needs a picture.
    runtime().nativeStage().removeEventListener(ResizeEvent::RESIZE, {this, &LocalFullScreenPlayer::fitPicture});
    if (picture)
        std::exchange(picture, nullptr)->removeFromParent(true);
    if (stream) {
        std::exchange(stream, nullptr)->close();
        std::exchange(backdrop, nullptr)->removeFromParent(true);
    }
}

void LocalFullScreenPlayer::close() {
    dismiss();
    runtime().application().setActive(true);
}

} // namespace platform
