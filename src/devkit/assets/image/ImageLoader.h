/// Shows one picture that is not part of a bundle, from a file or a remote address.
#pragma once

#include "devkit/Prelude.h"
#include "platform/io/AssetLoader.h"

namespace devkit {

/// Every load that is not abandoned ends in one of these, without data and without bubbling.
LARKMONT_ENUM(ImageLoaderMessage, COMPLETE, FAILED);

class IImageLoader : public virtual IMessageDispatcher {
public:
    /// Removes the picture that shows, and abandons a load that is under way.
    virtual IImageLoader& loadImage(const std::string& url) = 0;
    /// The container that receives each picture; it can be placed before any has arrived.
    virtual Ref<DisplayObjectContainer> image() const = 0;
    virtual void setVerbose(bool verbose) = 0;
};

class ImageLoader final : public MessageDispatcher, public virtual IImageLoader {
public:
    IImageLoader& loadImage(const std::string& url) override;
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
