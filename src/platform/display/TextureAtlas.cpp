/*
 * Makes a new texture at each request, which shares the page's pixels and keeps them even after
 * the atlas is disposed.
 */
#include "platform/display/TextureAtlas.h"

namespace platform {

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = regions.find(name);
    return found == regions.end() ? nullptr : make<Texture>(*page, found->second);
}

void TextureAtlas::dispose() {
    regions.clear();
    page->dispose();
}

} // namespace platform
