#include "platform/text/FontFace.h"

#include "base/Error.h"
#include "platform/io/Owned.h"
#include "platform/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Font = Owned<TTF_Font, TTF_CloseFont>;

/// Large enough for whole-pixel metrics to be exact to a fraction of a percent.
constexpr int measuringSize = 512;
/// The library takes whole sizes only; at an eighth of its usual 72 dpi they count eighths of a pixel.
constexpr int stepsPerPixel = 8;
constexpr unsigned drawingDpi = 72 / stepsPerPixel;

struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0)
            throw Error("Cannot start the font library: {}", TTF_GetError());
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

Font open(const std::filesystem::path& file, int style, int hinting) {
    Font font(TTF_OpenFont(file.c_str(), measuringSize));
    if (!font)
        throw Error("Cannot open the font {}: {}", file.string(), TTF_GetError());
    TTF_SetFontStyle(font.get(), style);
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// Lays a grey-scale rendering, whose values are coverage, over the target in one colour.
void stamp(const SDL_Surface& coverage, Color color, Bitmap& target, int left, int top) {
    const unsigned channels[]{color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, 0xFF};
    for (int y = std::max(0, -top); y < std::min(coverage.h, target.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(coverage.pixels) + y * coverage.pitch;
        for (int x = std::max(0, -left); x < std::min(coverage.w, target.width - left); ++x) {
            std::uint8_t* pixel = target.at(left + x, top + y);
            if (row[x] > pixel[3])
                ranges::transform(channels, pixel, [&](unsigned channel) { return channel * row[x] / 255; });
        }
    }
}

} // namespace

struct FontFace::Handles {
    FontLibrary library;
    Font measuring;
    Font drawing;
    int drawingSteps = 0;
};

FontFace::FontFace(const std::filesystem::path& file, bool thicken, bool slant)
    : handles_(std::make_unique<Handles>()) {
    const int style = (thicken ? TTF_STYLE_BOLD : 0) | (slant ? TTF_STYLE_ITALIC : 0);
    handles_->measuring = open(file, style, TTF_HINTING_NONE);
    // This hinting sharpens rows only, so a drawn line is as wide as it was measured.
    handles_->drawing = open(file, style, TTF_HINTING_LIGHT_SUBPIXEL);
}

FontFace::~FontFace() = default;

bool FontFace::hasGlyphs(std::string_view text) const {
    for (std::size_t offset = 0; offset < text.size(); offset = utf8::next(text, offset)) {
        const char32_t character = utf8::characterAt(text, offset);
        if (character > U' ' && !TTF_GlyphIsProvided32(handles_->measuring.get(), character))
            return false;
    }
    return true;
}

double FontFace::widthOf(std::string_view line) const {
    int width = 0;
    if (!line.empty())
        TTF_SizeUTF8(handles_->measuring.get(), std::string(line).c_str(), &width, nullptr);
    return static_cast<double>(width) / measuringSize;
}

double FontFace::lineHeight() const {
    return static_cast<double>(TTF_FontHeight(handles_->measuring.get())) / measuringSize;
}

double FontFace::ascent() const {
    return static_cast<double>(TTF_FontAscent(handles_->measuring.get())) / measuringSize;
}

void FontFace::draw(std::string_view line, double pixelSize, Color color, Bitmap& target, Point baseline) {
    TTF_Font* font = handles_->drawing.get();
    const int steps = std::max(stepsPerPixel, static_cast<int>(std::lround(pixelSize * stepsPerPixel)));
    if (std::exchange(handles_->drawingSteps, steps) != steps)
        TTF_SetFontSizeDPI(font, steps, drawingDpi, drawingDpi);
    const Owned<SDL_Surface, SDL_FreeSurface> coverage(
        TTF_RenderUTF8_Shaded(font, std::string(line).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!coverage)
        return;

    // The rendering grows upwards to hold an accent that stands above the font's ascent.
    int rise = TTF_FontAscent(font);
    for (std::size_t offset = 0; offset < line.size(); offset = utf8::next(line, offset)) {
        int top = 0;
        TTF_GlyphMetrics32(font, utf8::characterAt(line, offset), nullptr, nullptr, nullptr, &top, nullptr);
        rise = std::max(rise, top);
    }
    stamp(*coverage, color, target, static_cast<int>(std::lround(baseline.x)),
          static_cast<int>(std::lround(baseline.y)) - rise);
}

} // namespace platform
