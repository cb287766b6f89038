/*
 * Renders SVG markup with librsvg and keeps the pixels in the cache. Paint sets a picture's area
 * and bitmap, and reads both back from the cached files even when it has just drawn them, so a
 * fresh result and a remembered one take the same path. An exact picture keeps its whole limit;
 * any other is trimmed to its ink, and its area shrinks to match.
 */
#include "Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace bake {
namespace {

/// Raise it when the same markup comes to mean other pixels.
constexpr int paintingVersion = 1;
// Limits the product, not the sides: 16384 by 4096 still passes.
constexpr double mostPixels = 8192.0 * 8192;
constexpr unsigned faintestInk = 2;

Bitmap render(const std::string& markup, const Rect& area, double resolution) {
    // Rounded up so that no part is lost: 10.2 units at resolution 2 need 21 pixels.
    const double width = std::ceil(area.width * resolution), height = std::ceil(area.height * resolution);
    if (width * height > mostPixels)
        throw Mistake(fmt::format("{}x{} pixels are too many", width, height));
    Bitmap bitmap{int(width), int(height)};
    const std::string document = svgDocument(markup, area, bitmap.width, bitmap.height);
    g_autoptr(GError) error = nullptr;
    const std::shared_ptr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        [](RsvgHandle* done) { g_clear_object(&done); });
    const RsvgRectangle viewport{0, 0, width, height};
    if (!handle || !rsvg_handle_render_document(handle.get(), bitmap.pen().get(), &viewport, &error))
        throw Mistake(error->message);
    return bitmap;
}

/// Where a region of the bitmap lies, when the whole bitmap shows `area`.
Rect locate(const Rect& region, const Bitmap& bitmap, const Rect& area) {
    // Taken from the real bitmap size, not from the resolution, because render rounds up. If 100
    // units are 200 pixels wide, a region at pixel 50 that is 20 wide lies 25 units in and is 10
    // wide.
    const double across = area.width / bitmap.width, down = area.height / bitmap.height;
    return {area.x + region.x * across, area.y + region.y * down, region.width * across, region.height * down};
}

/// Every filter costs as much as its canvas is large, so a quick small rendering finds the canvas needed.
Rect canvasFor(const Picture& picture) {
    constexpr double sketchWidth = 720, margin = 24;
    // At most a quarter of full scale and 720 pixels wide: a limit of 1920 gives 480 pixels, one
    // of 7200 gives 720.
    const Bitmap sketch = render(picture.markup, picture.limit, std::min(0.25, sketchWidth / picture.limit.width));
    const Rect ink = sketch.ink(1);
    if (ink.empty())
        return {};
    // The margin makes up for faint edges that the small sketch misses, and the cut keeps it from
    // reaching past the limit.
    return locate(ink, sketch, picture.limit).grown(margin, margin).cutTo(picture.limit).whole();
}

void draw(Picture& picture) {
    const Rect canvas = picture.exact ? picture.limit : canvasFor(picture);
    if (canvas.empty())
        return;
    picture.bitmap = render(picture.markup, canvas, picture.resolution);
    picture.area = canvas;
    if (!picture.exact) {
        const Rect ink = picture.bitmap.ink(faintestInk);
        // Has to come before the cut, since the ink's position is measured on the uncut bitmap.
        picture.area = locate(ink, picture.bitmap, canvas);
        picture.bitmap = picture.bitmap.cut(ink);
    }
}

} // namespace

void Picture::paint(const Cache& cache) {
    if (limit.empty())
        return;
    // The key names all that decides the pixels, the library's version included. Width and height
    // are 0 here because they follow from the limit and the resolution.
    const auto inputs = fmt::format("{} {} {} {} {}", paintingVersion, LIBRSVG_VERSION, exact, resolution,
                                    svgDocument(markup, limit, 0, 0));
    const Files kept = cache.fetch(inputs, [&] {
        at(place, [&] { draw(*this); });
        return Files{{"shape", fmt::format("{} {} {} {} {} {}", area.x, area.y, area.width, area.height, bitmap.width,
                                           bitmap.height)},
                     {"pixels", std::string(bitmap.bytes())}};
    });
    // Six numbers in the order written above: four for the area, then the bitmap's width and
    // height, which must be set before the pixels are copied in.
    const auto shape = numbers(kept.at("shape"));
    area = {shape[0], shape[1], shape[2], shape[3]};
    bitmap = Bitmap(int(shape[4]), int(shape[5]));
    kept.at("pixels").copy(reinterpret_cast<char*>(bitmap.pixels.data()), bitmap.bytes().size());
}

Rect Picture::solidArea() const {
    // The check also keeps locate from dividing by a bitmap width of zero.
    return bitmap.empty() ? Rect{} : locate(bitmap.ink(128), bitmap, area);
}

// Without preserveAspectRatio="none" the renderer would keep the proportions and leave a thin gap
// where the pixel size was rounded up.
std::string svgDocument(const std::string& markup, const Rect& area, int width, int height) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                       R"(preserveAspectRatio="none">{}</svg>)",
                       width, height, area.x, area.y, area.width, area.height, markup);
}

} // namespace bake
