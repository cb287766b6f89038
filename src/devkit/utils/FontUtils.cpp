/*
 * Registers embedded fonts with the runtime and, for a given text, falls back from one that lacks
 * glyphs to the platform's font.
 */
#include "devkit/utils/FontUtils.h"

#include "devkit/utils/PlatformUtils.h"

namespace devkit {

void FontUtils::setEmbeddedFontClassList(std::vector<FontFile> fonts) {
    // The test is for fonts already embedded, so a call with an empty list does not count.
    if (!runtime().fonts().embedded().empty())
        throw Error("Can be defined once!");
    for (FontFile& font : fonts)
        runtime().fonts().embed(std::move(font));
}

std::optional<FontFile> FontUtils::getFontByName(std::string_view name) {
    const auto& fonts = runtime().fonts().embedded();
    const auto found =
        std::find_if(fonts.rbegin(), fonts.rend(), [&](const auto& font) { return font.family == name; });
    return found == fonts.rend() ? std::nullopt : std::optional(*found);
}

std::string FontUtils::fontAbleToDraw(const std::string& font, std::string_view text) {
    // A font that is not embedded skips the glyph check and is returned as it is.
    const bool lacksGlyph = getFontByName(font) && !runtime().fonts().hasGlyphs(font, text);
    return lacksGlyph ? std::string(PlatformUtils::systemFontName()) : font;
}

} // namespace devkit
