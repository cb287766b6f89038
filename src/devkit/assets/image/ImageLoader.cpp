/*
 * Shows one picture at a time: loadImage() clears the last one and queues the next, and the
 * loader's callbacks then put it into the container and dispatch the outcome.
 */
#include "devkit/assets/image/ImageLoader.h"

namespace devkit {
namespace {

constexpr auto assetName = "tex";

} // namespace

IImageLoader& ImageLoader::loadImage(const std::string& url, DrawnSize drawnAt) {
    // The picture goes before the purge, because its texture came from the loader.
    container_->removeChild(std::exchange(picture_, nullptr), true);
    assetManager_->purge();
    // The limit is a pixel count, squared from the longer side: a place of 200 by 100 gives a side
    // of 600 and so 360000 pixels. The floor of 1 covers a place without size.
    const double side = std::max(1.0, oversize * std::max(drawnAt.width, drawnAt.height));
    assetManager_->enqueueTexture(url, assetName, static_cast<std::int64_t>(side * side));
    assetManager_->loadQueue({this, &ImageLoader::onProgress}, {this, &ImageLoader::onFailure});
    return *this;
}

void ImageLoader::dispose() {
    MessageDispatcher::dispose();
    std::exchange(container_, nullptr)->removeFromParent(true);
    picture_ = nullptr;
    assetManager_->dispose();
}

void ImageLoader::onProgress(double share) {
    // Shares below 1 are steps on the way. Once the container is disposed, a finished load adds no
    // picture and dispatches nothing.
    if (share < 1 || container_->isDisposed())
        return;
    container_->addChild(picture_ = make<Image>(assetManager_->texture(assetName)));
    dispatchMessage(ImageLoaderMessage::COMPLETE);
}

void ImageLoader::onFailure(const std::string& reason) {
    log("Failed to load image: " + reason);
    dispatchMessage(ImageLoaderMessage::FAILED);
}

} // namespace devkit
