/*
 * Draws one texture over a rectangle that starts at the object's own origin and has the texture's
 * size in stage units.
 */
#include "platform/display/Image.h"

namespace platform {

Image::Image(Ref<Texture> texture) {
    setTexture(std::move(texture));
}

void Image::dispose() {
    texture_ = nullptr;
    DisplayObject::dispose();
}

void Image::setTexture(Ref<Texture> texture) {
    // The size is read first, because the next line moves `texture` away.
    area_ = {0, 0, texture->width(), texture->height()};
    texture_ = std::move(texture);
    invalidate();
}

void Image::paint(Painter& painter, const PaintState& state) {
    if (texture_)
        painter.drawTexture(*texture_, area_, state);
}

// The texture may have been disposed through another holder, which leaves its pixels null.
bool Image::fillsItsBounds() const {
    return texture_ && texture_->pixels() && texture_->pixels()->opaque;
}

} // namespace platform
