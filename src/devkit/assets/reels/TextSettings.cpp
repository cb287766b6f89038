/*
 * Turns the name of a placeholder's layer into text settings. The colon form is first put under
 * the keys of the JSON form, so ofLayer() converts values and fills in defaults in one place for
 * both.
 */
#include "devkit/assets/reels/TextSettings.h"

#include <cstdlib>

namespace devkit {
namespace {

/// The whole number that the value's text begins with, hexadecimal after "0x"; 0 when there is none.
long leadingNumber(const Value& value) {
    const std::string text = value.textOr("");
    const bool hexadecimal = trim(text).starts_with("0x") || trim(text).starts_with("0X");
    // Trailing characters are ignored, so "12px" gives 12. The base is explicit, so a leading zero
    // does not mean octal: "010" gives 10.
    return std::strtol(text.c_str(), nullptr, hexadecimal ? 16 : 10);
}

Color colorOf(const Value& value) {
    // Keeps the low 24 bits: "0x1123456" becomes 0x123456. Without "0x" the digits are read as
    // decimal, so "FF0000" gives 0.
    return static_cast<Color>(leadingNumber(value)) & 0xFFFFFF;
}

/// The colon form under the keys of the JSON form.
Record colonFormAsRecord(std::string_view layer) {
    Record settings;
    if (const auto pieces = split(layer, ':'); pieces.size() > 1)
        settings.set("n", pieces[1]);

    // In the order of the colon form. Piece 0 is what precedes the first '#', hence the index + 1:
    // "@tf:score:#24#0xFFFFFF" sets "s" to 24 and "c" to 0xFFFFFF and leaves the later keys but
    // "au" unset. A '#' inside the text would shift what follows.
    constexpr std::array keys{"s", "c", "fn", "a", "st", "t", "au"};
    const auto pieces = split(layer, '#');
    for (size_t index = 0; index < keys.size() && index + 1 < pieces.size(); ++index)
        settings.set(keys[index], pieces[index + 1]);
    // Turns the word into a real flag for truthy() to read; anything but "true" is false.
    settings.set("au", settings["au"].text() == "true");
    return settings;
}

// The list holds colour, alpha, blur and quality; the last three fall back to those of a default
// GlowFilter. The colon form has no key for it, so it never glows.
std::optional<GlowFilter> glowOf(const Value& glow) {
    if (!glow.isList())
        return std::nullopt;
    const GlowFilter usual;
    return GlowFilter{colorOf(glow.at(0)), glow.at(1).numberOr(usual.alpha), glow.at(2).numberOr(usual.blur),
                      glow.at(3).numberOr(usual.quality)};
}

} // namespace

TextSettings TextSettings::ofLayer(std::string_view layer) {
    const bool isJson = layer.starts_with("@tf|") || layer.starts_with("@ti|");
    // Both JSON marks are four characters long, which substr() skips.
    const Value settings = isJson ? parseJson(layer.substr(4)) : colonFormAsRecord(layer);
    // An absent size gives 12, but one that starts with no number, such as "big", gives 0.
    return {.name = settings["n"].optionalText(),
            .format = {.font = settings["fn"].textOr("Arial"),
                       .size = settings["s"].present() ? static_cast<double>(leadingNumber(settings["s"])) : 12,
                       .color = colorOf(settings["c"]),
                       .horizontalAlign = textAlignNamed(settings["a"].text()),
                       .verticalAlign = TextVerticalAlign::Center,
                       .bold = settings["st"].text() == "bold"},
            .text = settings["t"].textOr("text"),
            .autoSize = settings["au"].truthy(),
            .glow = glowOf(settings["g"])};
}

} // namespace devkit
