/*
 * Holds the pixel operations of the baker: measuring, cutting, pasting and encoding. cut is built
 * on paste, while pen and png reach the pixels through surface, which wraps them without copying.
 * The JPEG path bypasses cairo and hands plain RGB bytes to stb.
 */
#include "Bitmap.h"

#include <cairo.h>
#include <stb/stb_image_write.h>

#include <algorithm>

namespace bake {

Bitmap::Bitmap(int width, int height, uint32_t colour)
    : width(width), height(height), pixels(size_t(width) * size_t(height), colour) {}

// Looks for two neighbours that differ. A single pixel counts as one colour, an empty bitmap does
// not.
bool Bitmap::isOneColour() const {
    return !empty() && std::ranges::adjacent_find(pixels, std::not_equal_to()) == pixels.end();
}

// right and bottom lie one past the last pixel found, so right stays 0 only if none was. Pixels at
// (2, 1) and (5, 3) give x 2, y 1, width 4, height 3.
Rect Bitmap::ink(unsigned alpha) const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> 24 >= alpha) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Rect{} : Rect{double(left), double(top), double(right - left), double(bottom - top)};
}

// Fractions of the region are dropped. Where it reaches beyond this bitmap, the part stays
// transparent.
Bitmap Bitmap::cut(const Rect& region) const {
    Bitmap part(int(region.width), int(region.height));
    part.paste(*this, -int(region.x), -int(region.y));
    return part;
}

// Replaces pixels rather than blending them, and clips to this bitmap. A source 2 wide at x 3 with
// bleed 1 fills columns 2 to 5: column 2 repeats source column 0, and column 5 repeats source
// column 1.
void Bitmap::paste(const Bitmap& source, int x, int y, int bleed) {
    for (int row = std::max(0, y - bleed); row < std::min(height, y + source.height + bleed); ++row)
        for (int column = std::max(0, x - bleed); column < std::min(width, x + source.width + bleed); ++column)
            at(column, row) =
                source.at(std::clamp(column - x, 0, source.width - 1), std::clamp(row - y, 0, source.height - 1));
}

Surface Bitmap::surface() const {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

Pen Bitmap::pen() {
    // The cairo context holds its own reference to the surface, so the temporary one may go.
    return {cairo_create(surface().get()), cairo_destroy};
}

std::string_view Bitmap::bytes() const {
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t)};
}

std::string Bitmap::png() const {
    std::string file;
    // Cairo delivers the file in pieces, which are joined here.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface().get(), append, &file);
    return file;
}

std::string Bitmap::jpeg() const {
    constexpr int quality = 92;
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    // Leaving out the alpha of a premultiplied colour is the same as laying it over black:
    // 0x80800000 becomes 80 00 00.
    for (const uint32_t pixel : pixels)
        for (const int shift : {16, 8, 0})
            rgb.push_back(uint8_t(pixel >> shift));
    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size_t(size));
    };
    stbi_write_jpg_to_func(append, &file, width, height, 3, rgb.data(), quality);
    return file;
}

} // namespace bake
