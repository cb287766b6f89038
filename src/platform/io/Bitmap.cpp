/*
 * Converts between encoded pictures and tightly packed, premultiplied pixels. Decoding checks the
 * header, then picks the PNG or JPEG path, each of which writes into a bitmap of the final size.
 * Several pictures are shared out among threads that take the next one as they become free.
 * Encoding works on a copy with the premultiplication undone, since PNG stores straight alpha.
 */
#include "platform/io/Bitmap.h"

#include "platform/Prelude.h"
#include "platform/io/Limits.h"
#include "platform/io/Owned.h"
#include "platform/io/PictureForms.h"

#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <optional>

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

/// SDL_image would start its codecs on first use, which is not safe from several threads.
void startCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

/// Straight into the bitmap: an atlas is tens of megabytes, and a second copy would double the time and the memory.
Bitmap decodePng(ByteView encoded, std::string_view name, ChannelOrder order) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&png); });
    if (png_image_begin_read_from_memory(&png, encoded.data(), encoded.size())) {
        png.format = order == ChannelOrder::Bgra ? PNG_FORMAT_BGRA : PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
        bitmap.order = order;
        // A row stride of 0 asks libpng for rows without padding, which is how Bitmap lays them
        // out.
        if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) {
            premultiply(bitmap.pixels);
            return bitmap;
        }
    }
    throw Error("Cannot decode {}: {}", name, png.message);
}

Bitmap decodeJpeg(ByteView encoded, std::string_view name, ChannelOrder order) {
    startCodecs();
    const Stream stream(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())));
    if (const Surface jpeg{IMG_LoadJPG_RW(stream.get())}) {
        Bitmap bitmap(jpeg->w, jpeg->h);
        bitmap.order = order;
        // The "32" formats name the order of bytes in memory whatever the machine's byte order. A
        // JPEG has no alpha and comes out opaque, so it needs no premultiplying.
        const auto format = order == ChannelOrder::Bgra ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32;
        if (SDL_ConvertPixels(jpeg->w, jpeg->h, jpeg->format->format, jpeg->pixels, jpeg->pitch, format,
                              bitmap.pixels.data(), bitmap.stride()) == 0)
            return bitmap;
    }
    throw Error("Cannot decode {}: {}", name, SDL_GetError());
}

/// Touching a picture's memory for the first time costs more than decoding it, unless it comes in huge pages.
void adviseHugePages(void* memory, std::size_t size) {
    constexpr std::size_t hugePage = 2 * limits::megabyte;
    // std::align moves `memory` up to the next huge-page boundary and shrinks `size` to match, or
    // gives null when no whole huge page fits, as with small pictures. If 4.5 MB remain after the
    // boundary, the advice covers 4 MB.
    if (std::align(hugePage, hugePage, memory, size))
        madvise(memory, size - size % hugePage, MADV_HUGEPAGE);
}

} // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
    // The cast comes first so that the whole product is computed as size_t and not as int.
    const std::size_t size = static_cast<std::size_t>(width) * height * bytesPerPixel;
    // reserve() gets the memory without writing to it. The advice must come before resize(), whose
    // zeroing touches the pages for the first time.
    pixels.reserve(size);
    adviseHugePages(pixels.data(), size);
    pixels.resize(size);
}

Bitmap decodeBitmap(ByteView encoded, std::string_view name, ChannelOrder order) {
    checkHeader(encoded, name);
    return isPng(encoded) ? decodePng(encoded, name, order) : decodeJpeg(encoded, name, order);
}

std::vector<Bitmap> decodeBitmaps(const std::vector<EncodedPicture>& pictures, ChannelOrder order) {
    std::vector<Bitmap> bitmaps(pictures.size());
    // Each index is handed out once, so no two threads write the same element, and the results
    // keep the order of the input.
    std::atomic<std::size_t> next = 0;
    const auto decodeRest = [&] {
        for (std::size_t index; (index = next++) < pictures.size();)
            bitmaps[index] = decodeBitmap(pictures[index].content, pictures[index].name, order);
    };

    // Declared after everything the tasks refer to. If decoding throws on this thread, the futures
    // are destroyed first and wait for their tasks.
    std::vector<std::future<void>> others;
    // The calling thread decodes too, hence the + 1: three pictures on eight cores start two
    // helpers. If the number of cores is unknown, it reads as 0 and this thread does all the work.
    while (others.size() + 1 < std::min<std::size_t>(pictures.size(), std::thread::hardware_concurrency()))
        others.push_back(std::async(std::launch::async, decodeRest));
    decodeRest();
    // get() passes on an error thrown in a helper.
    for (auto& other : others)
        other.get();
    return bitmaps;
}

Bytes encodePng(const Bitmap& bitmap) {
    startCodecs();
    Bytes straight = bitmap.pixels;
    undoPremultiplication(straight);
    // The surface borrows the memory of `straight`, which therefore has to outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.stride(), SDL_PIXELFORMAT_RGBA32));

    // Room for pixels that do not compress at all, with their filter bytes and the chunk headers.
    Bytes png(straight.size() + straight.size() / 3 + 4096);
    // The stream cannot grow its buffer, so the room must suffice from the start: 100 by 100
    // pixels get 40000 + 13333 + 4096 bytes.
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw Error("Cannot encode a PNG: {}", SDL_GetError());
    // The stream's position is the number of bytes written; the unused rest is cut off.
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return png;
}

} // namespace platform
