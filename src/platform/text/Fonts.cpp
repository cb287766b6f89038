/*
 * Picks the registered file that best matches a family and style, and opens it when it is first
 * asked for. Lookups go through find, which ranks the files by mismatch and keeps each opened face
 * in faces_, so a face is loaded once and references to it last as long as this object.
 */
#include "platform/text/Fonts.h"

#include "base/Error.h"
#include "platform/text/FontFace.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view systemFamily = "Arial";
constexpr std::string_view installedFonts = "/usr/share/fonts";

/// A family, and what the names of its four files begin with.
constexpr std::pair<std::string_view, std::string_view> systemFamilies[]{
    {systemFamily, "LiberationSans"},
    {"Helvetica", "LiberationSans"},
    {"Open Sans", "OpenSans"},
};

/// Lower is better. A missing style can be imitated, an unwanted one cannot be taken away.
int mismatch(const FontFile& file, bool bold, bool italic) {
    // If bold is wanted and a family has only regular and italic files, regular costs 1 and italic
    // 1 + 3 = 4, so regular is taken and thickened.
    const auto cost = [](bool has, bool wanted) { return has == wanted ? 0 : wanted ? 1 : 3; };
    return cost(file.bold, bold) + cost(file.italic, italic);
}

} // namespace

Fonts::Fonts(fs::path applicationFonts) : applicationFonts_(std::move(applicationFonts)) {
    for (const auto& [name, prefix] : systemFamilies) {
        const std::string family(name);
        const std::string stem(prefix);
        add({family, stem + "-Regular.ttf", false, false});
        add({family, stem + "-Bold.ttf", true, false});
        add({family, stem + "-Italic.ttf", false, true});
        add({family, stem + "-BoldItalic.ttf", true, true});
    }
}

Fonts::~Fonts() = default;

void Fonts::add(FontFile file) {
    // find keeps the first of equally good files, so the front is where a later registration wins
    // over an earlier one.
    files_.insert(files_.begin(), std::move(file));
}

bool Fonts::hasGlyphs(std::string_view family, std::string_view text) {
    const FontFace* face = find(family, false, false);
    return face && face->hasGlyphs(text);
}

FontFace& Fonts::faceFor(std::string_view family, bool bold, bool italic, std::string_view text) {
    FontFace* face = find(family, bold, italic);
    // The constructor registers the system family and no file is ever removed, so this find has a
    // result. Its glyphs are not checked, as there is no further font to turn to.
    return face && face->hasGlyphs(text) ? *face : *find(systemFamily, bold, italic);
}

FontFace* Fonts::find(std::string_view family, bool bold, bool italic) {
    const FontFile* best = nullptr;
    for (const FontFile& file : files_)
        if (file.family == family && (!best || mismatch(file, bold, italic) < mismatch(*best, bold, italic)))
            best = &file;
    if (!best)
        return nullptr;
    const bool thicken = bold && !best->bold;
    const bool slant = italic && !best->italic;
    // The key holds the file and not the family, so "Arial" and "Helvetica" share their faces. If
    // opening throws, the entry stays empty and the next call tries again.
    auto& face = faces_[{best->fileName, thicken, slant}];
    if (!face)
        face = std::make_unique<FontFace>(locate(best->fileName), thicken, slant);
    return face.get();
}

fs::path Fonts::locate(const std::string& fileName) const {
    if (const auto shipped = applicationFonts_ / fileName; fs::exists(shipped))
        return shipped;
    // With an error code, a missing folder gives an empty search, which ends in the error below.
    std::error_code unreadable;
    for (const auto& entry : fs::recursive_directory_iterator(installedFonts, unreadable))
        if (entry.path().filename() == fileName)
            return entry.path();
    throw Error("Cannot find the font {}", fileName);
}

} // namespace platform
