/// Named regions of one texture.
#pragma once

#include "platform/Prelude.h"
#include "platform/display/Texture.h"

namespace platform {

class TextureAtlas final : public Object {
public:
    using Regions = std::map<std::string, Rectangle, std::less<>>;

    /// Reads `<TextureAtlas>` with its `<SubTexture name="" x="" y="" width="" height=""/>` elements; safe on any
    /// thread. Anything else throws an error that holds `fileName`.
    static Regions parseRegions(std::string_view xml, std::string_view fileName);

    TextureAtlas(Ref<Texture> page, Regions regions) : page(std::move(page)), regions(std::move(regions)) {}

    /// None for a name that the atlas lacks.
    Ref<Texture> getTexture(std::string_view name) const;

    /// Disposes the page; the atlas then has no textures.
    void dispose();

private:
    Ref<Texture> page;
    Regions regions;
};

} // namespace platform
