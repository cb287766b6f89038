/*
 * Judges encoded pictures by their first bytes and converts decoded pixels between straight and
 * premultiplied alpha. The signature picks the PNG or JPEG reader, which finds width and height
 * without decoding; pixelsOf() multiplies them, and checkHeader() turns a missing or too large
 * size into an error.
 */
#include "platform/io/PictureForms.h"

#include "platform/Prelude.h"
#include "platform/io/Limits.h"

#include <optional>

namespace platform {
namespace {

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

// The first byte weighs most: 01 02 gives 1 * 256 + 2 = 258. More than four bytes would push the
// first ones out.
std::uint32_t bigEndian(ByteView bytes) {
    std::uint32_t number = 0;
    for (const auto byte : bytes)
        number = number << 8 | byte;
    return number;
}

bool isJpeg(ByteView data) {
    return asText(data).starts_with("\xFF\xD8");
}

std::optional<Size> pngSize(ByteView png) {
    // Eight bytes of signature and four of chunk length come before the name IHDR at 12; width and
    // height follow at 16 and 20 and end at 24.
    if (png.size() < 24 || asText(png.subspan(12, 4)) != "IHDR")
        return {};
    return Size{bigEndian(png.subspan(16, 4)), bigEndian(png.subspan(20, 4))};
}

bool startsJpegFrame(std::uint8_t marker) {
    // C4, C8 and CC lie in the range of frame markers but start no frame, so their segments hold
    // no size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Size> jpegSize(ByteView jpeg) {
    // The decoder would paint the rest of a picture that is cut short grey, and call that a success.
    if (asText(jpeg).rfind("\xFF\xD9") == std::string_view::npos)
        return {};
    // Nine bytes reach to the end of the width: marker 2, length 2, precision 1, height 2, width
    // 2.
    for (std::size_t at = 2; at + 9 <= jpeg.size() && jpeg[at] == 0xFF;) {
        const auto marker = jpeg[at + 1];
        if (startsJpegFrame(marker))
            return Size{bigEndian(jpeg.subspan(at + 7, 2)), bigEndian(jpeg.subspan(at + 5, 2))};
        // An FF in place of a marker is padding, passed one byte at a time. A segment's length
        // counts its own two bytes but not the marker, so a length of 16 at offset 2 leads to 20.
        at += marker == 0xFF ? 1 : 2 + bigEndian(jpeg.subspan(at + 2, 2));
    }
    return {};
}

} // namespace

bool isPng(ByteView data) {
    return asText(data).starts_with("\x89PNG\r\n\x1A\n");
}

std::optional<std::int64_t> pixelsOf(ByteView encoded) {
    const auto size = isPng(encoded) ? pngSize(encoded) : isJpeg(encoded) ? jpegSize(encoded) : std::nullopt;
    if (!size)
        return std::nullopt;
    return std::int64_t{size->width} * size->height;
}

void checkHeader(ByteView encoded, std::string_view name) {
    const auto size = isPng(encoded) ? pngSize(encoded) : isJpeg(encoded) ? jpegSize(encoded) : std::nullopt;
    if (!size)
        throw Error("Cannot decode {}: not a whole PNG or JPEG picture", name);
    if (std::max(size->width, size->height) > limits::pictureSide)
        throw Error("Cannot decode {}: {}x{} pixels is too large", name, size->width, size->height);
}

void premultiply(Bytes& pixels) {
    for (std::uint8_t* pixel = pixels.data(); pixel != pixels.data() + pixels.size(); pixel += 4) {
        const unsigned alpha = pixel[3];
        // Adding 127 rounds to the nearest value: 101 at alpha 128 becomes 51, where plain
        // division would give 50.
        for (int channel = 0; alpha != 255 && channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

void undoPremultiplication(Bytes& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const unsigned alpha = pixels[at + 3];
        // Alpha 0 would divide by zero, and its colour is lost anyway. A colour above its alpha is
        // capped: 100 at alpha 50 would give 510.
        for (std::size_t channel = 0; alpha != 0 && alpha != 255 && channel < 3; ++channel)
            pixels[at + channel] = static_cast<std::uint8_t>(std::min(255u, pixels[at + channel] * 255 / alpha));
    }
}

} // namespace platform
