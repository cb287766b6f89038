/// The settings of a text, as the name of its placeholder's layer carries them:
///
///     @tf:NAME:#SIZE#COLOUR#FONT#ALIGN#STYLE#TEXT#AUTOSIZE
///     @tf|{"n": NAME, "s": SIZE, "c": COLOUR, "fn": FONT, "a": ALIGN, "st": STYLE, "t": TEXT, "au": AUTOSIZE, "g":
///     GLOW}
///
/// An input has "@ti" for "@tf".
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

struct TextSettings {
    static bool marksField(std::string_view layer) { return marks(layer, "@tf"); }
    static bool marksInput(std::string_view layer) { return marks(layer, "@ti"); }

    /// Throws when the second form holds no JSON.
    static TextSettings ofLayer(std::string_view layer);

    std::optional<std::string> name;
    TextFormat format;
    std::string text;
    bool autoSize = false;
    std::optional<GlowFilter> glow;

private:
    static bool marks(std::string_view layer, std::string_view mark) {
        return layer.starts_with('@') && layer.find(mark) != layer.npos;
    }
};

} // namespace devkit
