/// The base of the wrappers, and the simplest of them: that of an image.
#pragma once

#include "devkit/assets/reels/ILumoReel.h"

namespace devkit {

// Holds the wrapped object in `assets`, which canvas() hands out. A subclass may replace it, as
// LumoText does in init().
class LumoDisplayObject : public MessageDispatcher, public virtual ILumoDisplayObject {
public:
    explicit LumoDisplayObject(Ref<DisplayObject> assets) : assets(std::move(assets)) {}

    const Ref<DisplayObject>& canvas() const final { return assets; }

    void dispose() override {
        MessageDispatcher::dispose();
        // The copy keeps the object alive while it is removed. One without a parent is left
        // undisposed.
        if (const auto shown = assets; shown->parent())
            shown->removeFromParent(true);
    }

protected:
    Ref<DisplayObject> assets;
};

class LumoImage final : public LumoDisplayObject, public virtual ILumoImage {
public:
    explicit LumoImage(const Ref<Image>& image) : LumoDisplayObject(image), texture_(image->texture()) {}

    const Ref<Texture>& texture() const override { return texture_; }

private:
    // Taken at construction, so a texture given to the image later does not show here.
    Ref<Texture> texture_;
};

} // namespace devkit
