/// The fonts that the game brings with it.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

struct FontUtils {
    /// Once in a run of the game; a second call throws.
    static void setEmbeddedFontClassList(std::vector<FontFile> fonts);

    /// The last embedded font of that family, or none.
    static std::optional<FontFile> getFontByName(std::string_view name);

    /// `font`, or the system's when `font` is embedded and lacks a glyph of the text.
    static std::string fontAbleToDraw(const std::string& font, std::string_view text);
};

} // namespace devkit
