/// Pictures in memory, and their PNG and JPEG forms; safe on any thread.
#pragma once

#include "platform/io/Bytes.h"

#include <string>

namespace platform {

/// Rows of RGBA pixels, top row first and without padding, the colours premultiplied by alpha.
struct Bitmap {
    static constexpr int bytesPerPixel = 4;

    int width = 0;
    int height = 0;
    Bytes pixels;

    Bitmap() = default;
    /// A transparent picture.
    Bitmap(int width, int height);

    int stride() const { return width * bytesPerPixel; }
    std::uint8_t* at(int x, int y) { return &pixels[y * stride() + x * bytesPerPixel]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[y * stride() + x * bytesPerPixel]; }
};

/// Decodes a PNG or a JPEG. Anything else, or a damaged or oversized picture, throws an error that holds `name`.
Bitmap decodeBitmap(ByteView encoded, std::string_view name);

struct EncodedPicture {
    Bytes content;
    std::string name;
};

/// The same for several pictures, side by side on the machine's cores.
std::vector<Bitmap> decodeBitmaps(const std::vector<EncodedPicture>& pictures);

Bytes encodePng(const Bitmap& bitmap);

} // namespace platform
