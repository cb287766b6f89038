#include "platform/io/Bitmap.h"

#include "platform/Prelude.h"
#include "platform/io/Limits.h"
#include "platform/io/Owned.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

std::uint32_t bigEndian(ByteView bytes) {
    std::uint32_t number = 0;
    for (const auto byte : bytes)
        number = number << 8 | byte;
    return number;
}

bool isPng(ByteView data) {
    return asText(data).starts_with("\x89PNG\r\n\x1A\n");
}

bool isJpeg(ByteView data) {
    return asText(data).starts_with("\xFF\xD8");
}

std::optional<Size> pngSize(ByteView png) {
    if (png.size() < 24 || asText(png.subspan(12, 4)) != "IHDR")
        return {};
    return Size{bigEndian(png.subspan(16, 4)), bigEndian(png.subspan(20, 4))};
}

bool startsJpegFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Size> jpegSize(ByteView jpeg) {
    // The decoder would paint the rest of a picture that is cut short grey, and call that a success.
    if (asText(jpeg).rfind("\xFF\xD9") == std::string_view::npos)
        return {};
    for (std::size_t at = 2; at + 9 <= jpeg.size() && jpeg[at] == 0xFF;) {
        const auto marker = jpeg[at + 1];
        if (startsJpegFrame(marker))
            return Size{bigEndian(jpeg.subspan(at + 7, 2)), bigEndian(jpeg.subspan(at + 5, 2))};
        at += marker == 0xFF ? 1 : 2 + bigEndian(jpeg.subspan(at + 2, 2));
    }
    return {};
}

/// The decoders allocate whatever a header asks for, so the header is judged first.
void checkHeader(ByteView encoded, std::string_view name) {
    const auto size = isPng(encoded) ? pngSize(encoded) : isJpeg(encoded) ? jpegSize(encoded) : std::nullopt;
    if (!size)
        throw Error("Cannot decode {}: not a whole PNG or JPEG picture", name);
    if (std::max(size->width, size->height) > limits::pictureSide)
        throw Error("Cannot decode {}: {}x{} pixels is too large", name, size->width, size->height);
}

/// SDL_image would start its codecs on first use, which is not safe from several threads.
void startCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

void copyPremultiplied(const std::uint8_t* from, std::uint8_t* to, int pixelCount) {
    for (int i = 0; i < pixelCount; ++i, from += 4, to += 4) {
        const unsigned alpha = from[3];
        for (int channel = 0; channel < 3; ++channel)
            to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + 127) / 255);
        to[3] = from[3];
    }
}

void undoPremultiplication(Bytes& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const unsigned alpha = pixels[at + 3];
        for (std::size_t channel = 0; alpha != 0 && alpha != 255 && channel < 3; ++channel)
            pixels[at + channel] = static_cast<std::uint8_t>(std::min(255u, pixels[at + channel] * 255 / alpha));
    }
}

} // namespace

Bitmap decodeBitmap(ByteView encoded, std::string_view name) {
    checkHeader(encoded, name);
    startCodecs();
    const Stream stream(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())));
    Surface surface(isPng(encoded) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw Error("Cannot decode {}: {}", name, SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y)
        copyPremultiplied(rows + y * surface->pitch, bitmap.at(0, y), bitmap.width);
    return bitmap;
}

Bytes encodePng(const Bitmap& bitmap) {
    startCodecs();
    Bytes straight = bitmap.pixels;
    undoPremultiplication(straight);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.stride(), SDL_PIXELFORMAT_RGBA32));

    // Room for pixels that do not compress at all, with their filter bytes and the chunk headers.
    Bytes png(straight.size() + straight.size() / 3 + 4096);
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw Error("Cannot encode a PNG: {}", SDL_GetError());
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return png;
}

} // namespace platform
