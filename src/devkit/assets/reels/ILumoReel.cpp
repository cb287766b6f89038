/*
 * Holds the two lookups of the reel interfaces that build on their virtual methods.
 */
#include "devkit/assets/reels/ILumoReel.h"

namespace devkit {

std::vector<Ref<DisplayObject>> ILumoDisplayObjectContainer::allChildren() const {
    const auto& children = displayObjectContainer()->children().items();
    return {children.rbegin(), children.rend()};
}

Ref<DisplayObject> ILumoReel::layer(std::string_view name) const {
    // A reel wins over an image of the same name; with neither, image() throws.
    const auto nested = getReelByName(name);
    return nested ? nested->canvas() : image(name)->canvas();
}

} // namespace devkit
