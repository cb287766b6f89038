/*
 * Decodes PNG and JPEG bytes into four-byte pixels, and encodes pixels as PNG, all in memory
 * through the stb libraries. Decoding checks the header before stb sees the bytes, then copies
 * stb's buffer into a Bitmap, premultiplies by alpha, and last of all brings the channels into the
 * order asked for. Encoding undoes the premultiplication on a copy, so the bitmap given stays as
 * it was.
 */
#include "platform/io/Bitmap.h"

#include "platform/Prelude.h"
#include "platform/io/PictureForms.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

// The page decodes its pictures itself, one at a time, since the browser's decoder would answer only later.
namespace platform {
namespace {

// Alpha, the fourth byte, keeps its place, so this can run after premultiplying.
void swapRedAndBlue(Bytes& pixels) {
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4)
        std::swap(pixels[at], pixels[at + 2]);
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * bytesPerPixel) {}

Bitmap decodeBitmap(ByteView encoded, std::string_view name, ChannelOrder order) {
    checkHeader(encoded, name);
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument makes stb deliver four channels whatever the file holds, so a grey JPEG
    // also fills whole pixels. The pointer frees stb's buffer when a later step throws, too.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!decoded)
        throw Error("Cannot decode {}: {}", name, stbi_failure_reason());
    Bitmap bitmap(width, height);
    bitmap.order = order;
    std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.data());
    // A JPEG has no alpha and stb fills in 255, so multiplying would change nothing.
    if (isPng(encoded))
        premultiply(bitmap.pixels);
    if (order == ChannelOrder::Bgra)
        swapRedAndBlue(bitmap.pixels);
    return bitmap;
}

std::vector<Bitmap> decodeBitmaps(const std::vector<EncodedPicture>& pictures, ChannelOrder order) {
    std::vector<Bitmap> bitmaps;
    for (const EncodedPicture& picture : pictures)
        bitmaps.push_back(decodeBitmap(picture.content, picture.name, order));
    return bitmaps;
}

Bytes encodePng(const Bitmap& bitmap) {
    Bytes straight = bitmap.pixels;
    undoPremultiplication(straight);
    Bytes png;
    // stb hands over the PNG through this callback, which adds each piece at the end of `png`.
    const auto append = [](void* target, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        static_cast<Bytes*>(target)->insert(static_cast<Bytes*>(target)->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, 4, straight.data(), bitmap.stride()))
        throw Error("Cannot encode a PNG of {}x{} pixels", bitmap.width, bitmap.height);
    return png;
}

} // namespace platform
