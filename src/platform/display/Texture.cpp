/*
 * Holds a picture as shared pixels and a region of them, so cutting out a region copies no pixels.
 * A new picture waits in `pending`, and whether it is opaque is worked out on arrival.
 */
#include "platform/display/Texture.h"

#include "platform/Runtime.h"

namespace platform {
namespace {

// Alpha is the fourth byte of each pixel. One value below 255 settles the answer, and a picture
// without pixels counts as opaque.
bool isOpaque(const Bitmap& bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::bytesPerPixel)
        if (bitmap.pixels[alpha] != 255)
            return false;
    return true;
}

} // namespace

Texture::Texture(Bitmap bitmap, double scale)
    : pixels_(new TexturePixels{bitmap.width, bitmap.height, isOpaque(bitmap)}),
      region_{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)},
      scale_(scale) {
    pixels_->pending = std::move(bitmap);
}

// With scale 2 and a whole that starts at pixel 100, a region at x = 10 starts at pixel 2 * 10 +
// 100 = 120.
Texture::Texture(const Texture& whole, const Rectangle& region)
    : Object(),
      pixels_(whole.pixels_),
      region_(Matrix{whole.scale_, 0, 0, whole.scale_, whole.region_.x, whole.region_.y}.apply(region)),
      scale_(whole.scale_) {}

void Texture::update(Bitmap bitmap) {
    if (!pixels_)
        return;
    // Regions that share these pixels keep their rectangles, which fit only a picture of the same
    // size.
    if (bitmap.width != pixels_->width || bitmap.height != pixels_->height)
        throw Error("Cannot update a texture of {}x{} with a picture of {}x{}", pixels_->width, pixels_->height,
                    bitmap.width, bitmap.height);
    pixels_->opaque = isOpaque(bitmap);
    pixels_->pending = std::move(bitmap);
    runtime().stage().requestRedraw();
}

// Must not be called after dispose(), since it reads the size from the pixels. Pixel 64 of 256
// becomes 0.25.
Rectangle Texture::coordinates() const {
    return Matrix{1.0 / pixels_->width, 0, 0, 1.0 / pixels_->height}.apply(region_);
}

} // namespace platform
