/// Pictures in memory, and their PNG and JPEG forms; safe on any thread.
#pragma once

#include "platform/io/Bytes.h"

#include <optional>
#include <string>

namespace platform {

/// The order of a pixel's colour bytes; alpha is always the last.
enum class ChannelOrder { Rgba, Bgra };

/// Rows of pixels, top row first and without padding, the colours premultiplied by alpha.
struct Bitmap {
    static constexpr int bytesPerPixel = 4;

    int width = 0;
    int height = 0;
    Bytes pixels;
    ChannelOrder order = ChannelOrder::Rgba;

    Bitmap() = default;
    /// A transparent picture.
    Bitmap(int width, int height);

    int stride() const { return width * bytesPerPixel; }
    std::uint8_t* at(int x, int y) { return &pixels[y * stride() + x * bytesPerPixel]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[y * stride() + x * bytesPerPixel]; }
};

/// Decodes a PNG or a JPEG. Anything else, or a damaged or oversized picture, throws an error that holds `name`.
/// A picture for a texture comes in the order that GPUs draw from fastest, so that no frame has to reorder it.
Bitmap decodeBitmap(ByteView encoded, std::string_view name, ChannelOrder order = ChannelOrder::Rgba);

struct EncodedPicture {
    Bytes content;
    std::string name;
};

/// The same for several pictures, side by side on the machine's cores.
std::vector<Bitmap> decodeBitmaps(const std::vector<EncodedPicture>& pictures, ChannelOrder order = ChannelOrder::Rgba);

/// Of an RGBA picture.
Bytes encodePng(const Bitmap& bitmap);

} // namespace platform
