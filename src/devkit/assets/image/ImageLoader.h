/// Shows one picture that is not part of a bundle, from a file or a remote address.
#pragma once

#include "devkit/Prelude.h"
#include "platform/io/AssetLoader.h"

namespace devkit {

/// Every load that is not abandoned ends in one of these, without data and without bubbling.
LARKMONT_ENUM(ImageLoaderMessage, COMPLETE, FAILED);

/// Where a picture is drawn, in design units. A picture from a server may have a few times the pixels of its place,
/// and no more; one whose place is not given may fill the screen.
struct DrawnSize {
    double width = 1920;
    double height = 1080;

    static DrawnSize of(const DisplayObject& place) { return {place.width(), place.height()}; }
};

class IImageLoader : public virtual IMessageDispatcher {
public:
    /// Removes the picture that shows, and abandons a load that is under way.
    virtual IImageLoader& loadImage(const std::string& url, DrawnSize drawnAt = {}) = 0;
    /// The container that receives each picture; it can be placed before any has arrived.
    virtual Ref<DisplayObjectContainer> image() const = 0;
    virtual void setVerbose(bool verbose) = 0;
};

class ImageLoader final : public MessageDispatcher, public virtual IImageLoader {
public:
    /// A picture may have this many times the pixels of its place on each side: a large screen draws it larger.
    static constexpr double oversize = 3;

    IImageLoader& loadImage(const std::string& url, DrawnSize drawnAt = {}) override;
    Ref<DisplayObjectContainer> image() const override { return container_; }
    void setVerbose(bool verbose) override { assetManager_->setVerbose(verbose); }
    void dispose() override;

private:
    void onProgress(double share);
    void onFailure(const std::string& reason);

    Ref<Sprite> container_ = make<Sprite>();
    Ref<AssetLoader> assetManager_ = make<AssetLoader>();
    Ref<Image> picture_;
};

} // namespace devkit
