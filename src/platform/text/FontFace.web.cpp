/*
 * Measures and draws lines glyph by glyph with stb_truetype. widthOf and draw walk a line in the
 * same way, adding up advances and kerning, the one in font units and the other in pixels, so that
 * a line is drawn as wide as it was measured. For each glyph, draw renders the coverage, thickens
 * and leans it where the style is imitated, and stamps it on the target. Imitated styles change
 * the coverage alone and leave the advances as they are.
 */
#include "platform/text/FontFace.h"

#include "platform/Prelude.h"
#include "platform/io/Files.h"
#include "platform/text/Utf8.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <cmath>

// The page sets text in the game's own font files, as the desktop does, with metrics read from the same tables, so
// that lines break and stand in the same places.
namespace platform {
namespace {

/// As far as an oblique style leans, and how much a thickened one grows, for each pixel of size.
constexpr double slant = 0.2;
constexpr double thickening = 1.0 / 24;

/// One glyph's coverage, whose values run from 0 to 255, over the target in one colour; a pixel keeps its strongest.
void stamp(const std::vector<std::uint8_t>& coverage, int width, int height, Color color, Bitmap& target, int left,
           int top) {
    // Each channel is multiplied by the coverage, so the target holds premultiplied colour: red at
    // a coverage of 128 becomes 128, 0, 0, 128. The fourth channel is therefore the coverage that
    // a pixel already has.
    const unsigned channels[]{color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, 0xFF};
    // The limits clip the glyph to the target: with left at -3, the first three columns are
    // skipped.
    for (int y = std::max(0, -top); y < std::min(height, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(width, target.width - left); ++x) {
            const unsigned value = coverage[static_cast<std::size_t>(y * width + x)];
            std::uint8_t* pixel = target.at(left + x, top + y);
            if (value > pixel[3])
                for (int channel = 0; channel < 4; ++channel)
                    pixel[channel] = static_cast<std::uint8_t>(channels[channel] * value / 255);
        }
    }
}

/// Leans the rows above the baseline to the right and those below it to the left, keeping the coverage's width.
std::vector<std::uint8_t> leaned(const std::vector<std::uint8_t>& coverage, int width, int height, int baselineRow,
                                 int& widened) {
    widened = width + static_cast<int>(std::ceil(height * slant)) + 1;
    std::vector<std::uint8_t> result(static_cast<std::size_t>(widened * height));
    for (int y = 0; y < height; ++y) {
        // The second term is the same for all rows and keeps those below the baseline from moving
        // left out of the result; draw takes it off the position again.
        const double shift = (baselineRow - y) * slant + height * slant / 2;
        const int whole = static_cast<int>(std::floor(shift));
        const double part = shift - whole;
        for (int x = 0; x < width; ++x) {
            const double value = coverage[static_cast<std::size_t>(y * width + x)];
            // A shift of 2.25 puts three quarters of the value two columns on and one quarter
            // three columns on, which keeps slanted edges smooth.
            for (const auto& [column, share] : {std::pair{x + whole, 1 - part}, std::pair{x + whole + 1, part}}) {
                if (column < 0 || column >= widened)
                    continue;
                auto& cell = result[static_cast<std::size_t>(y * widened + column)];
                cell = static_cast<std::uint8_t>(std::min(255.0, cell + value * share));
            }
        }
    }
    return result;
}

/// Spreads the coverage sideways, as a heavier pen would.
void thicken(std::vector<std::uint8_t>& coverage, int width, int height, int reach) {
    // Reading from a copy stops the spread at reach. In the changed row, a pixel just filled would
    // be spread again, up to the row's end. With a reach of 2, ink in column 5 also fills 6 and 7,
    // so the caller leaves that many free columns on the right.
    const auto original = coverage;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int step = 1; step <= reach && x - step >= 0; ++step)
                coverage[static_cast<std::size_t>(y * width + x)] =
                    std::max(coverage[static_cast<std::size_t>(y * width + x)],
                             original[static_cast<std::size_t>(y * width + x - step)]);
}

} // namespace

struct FontFace::Handles {
    // The font below points into these bytes, so they have to stay in place and unchanged for as
    // long as it is used.
    Bytes file;
    stbtt_fontinfo font{};
    double unitsPerEm = 1;
    int ascent = 0;
    int descent = 0;
    bool thicken = false;
    bool slant = false;

    // Font units are whole numbers on the font's own grid; dividing by the grid's size makes them
    // independent of the drawing size.
    double emsOf(double units) const { return units / unitsPerEm; }
};

FontFace::FontFace(const std::filesystem::path& file, bool thicken, bool slant)
    : handles_(std::make_unique<Handles>()) {
    Handles& face = *handles_;
    face.file = readFile(file);
    face.thicken = thicken;
    face.slant = slant;
    // Index 0 takes the first font of a collection, or the only one in a plain file. A negative
    // offset means that the data is no known font.
    const int offset = stbtt_GetFontOffsetForIndex(face.file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face.font, face.file.data(), offset))
        throw Error("Cannot open the font {}: it is not a font file that can be read", file.string());
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face.font, &face.ascent, &face.descent, &lineGap);
    // The scale for an em of one pixel is one over the units per em, so its inverse gives the
    // units: 1/2048 gives 2048.
    face.unitsPerEm = 1 / stbtt_ScaleForMappingEmToPixels(&face.font, 1);
}

FontFace::~FontFace() = default;

bool FontFace::hasGlyphs(std::string_view text) const {
    for (std::size_t offset = 0; offset < text.size(); offset = utf8::next(text, offset)) {
        const char32_t character = utf8::characterAt(text, offset);
        // Glyph 0 stands for a missing character. Spaces and control characters are not looked up,
        // so they do not make a font unfit.
        if (character > U' ' && !stbtt_FindGlyphIndex(&handles_->font, static_cast<int>(character)))
            return false;
    }
    return true;
}

double FontFace::widthOf(std::string_view line) const {
    int units = 0;
    int previous = 0;
    for (std::size_t offset = 0; offset < line.size(); offset = utf8::next(line, offset)) {
        const int glyph = stbtt_FindGlyphIndex(&handles_->font, static_cast<int>(utf8::characterAt(line, offset)));
        int advance = 0;
        stbtt_GetGlyphHMetrics(&handles_->font, glyph, &advance, nullptr);
        // Zero means both that there is no previous glyph and that it was missing; neither case is
        // kerned, here or in draw.
        units += advance + (previous ? stbtt_GetGlyphKernAdvance(&handles_->font, previous, glyph) : 0);
        previous = glyph;
    }
    return handles_->emsOf(units);
}

double FontFace::lineHeight() const {
    // The descent is negative below the baseline, so subtracting it adds its depth: 1900 and -500
    // at 2000 units per em make 1.2 ems. The line gap is left out.
    return handles_->emsOf(handles_->ascent - handles_->descent);
}

double FontFace::ascent() const {
    return handles_->emsOf(handles_->ascent);
}

void FontFace::draw(std::string_view line, double pixelSize, Color color, Bitmap& target, Point baseline) {
    const Handles& face = *handles_;
    const float scale = static_cast<float>(pixelSize / face.unitsPerEm);
    // At 72 pixels the strokes grow by 3. At 10 the product rounds to 0, and the lower limit of 1
    // keeps bold text distinct.
    const int reach = face.thicken ? std::max(1, static_cast<int>(std::lround(pixelSize * thickening))) : 0;
    const int baselineRow = static_cast<int>(std::lround(baseline.y));
    double pen = std::round(baseline.x);
    int previous = 0;
    for (std::size_t offset = 0; offset < line.size(); offset = utf8::next(line, offset)) {
        const int glyph = stbtt_FindGlyphIndex(&face.font, static_cast<int>(utf8::characterAt(line, offset)));
        if (previous)
            pen += stbtt_GetGlyphKernAdvance(&face.font, previous, glyph) * scale;
        previous = glyph;
        // A pen at 10.75 gives the whole column 10 and a shift of 0.75, which is rendered into the
        // glyph. Letters thus keep their spacing without being rounded to pixels one by one.
        const double whole = std::floor(pen);
        const auto shift = static_cast<float>(pen - whole);
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&face.font, glyph, scale, scale, shift, 0, &left, &top, &right, &bottom);
        // The columns added for thickening are on the right. The glyph is rendered without them
        // but with the full width as its row stride, so they stay empty until thicken fills them.
        int width = right - left + reach;
        const int height = bottom - top;
        // A space has an empty box: nothing is drawn, but the pen still advances below.
        if (width > reach && height > 0) {
            std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width * height));
            stbtt_MakeGlyphBitmapSubpixel(&face.font, coverage.data(), width - reach, height, width, scale, scale,
                                          shift, 0, glyph);
            if (reach)
                thicken(coverage, width, height, reach);
            int x = static_cast<int>(whole) + left;
            if (face.slant) {
                int widened = 0;
                // The box is measured from the baseline downwards, so a top of -20 puts the
                // baseline at row 20 of the coverage.
                coverage = leaned(coverage, width, height, -top, widened);
                // Makes up for the constant part of the shift in leaned, to within a pixel: a
                // height of 20 was moved 2 to the right, and goes 2 back.
                x -= static_cast<int>(std::floor(height * slant / 2));
                width = widened;
            }
            stamp(coverage, width, height, color, target, x, baselineRow + top);
        }
        int advance = 0;
        stbtt_GetGlyphHMetrics(&face.font, glyph, &advance, nullptr);
        pen += advance * scale;
    }
}

} // namespace platform
