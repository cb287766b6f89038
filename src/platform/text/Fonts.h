/// The fonts that text can be set in: the system's, and those that the game registers under names of its own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FontFace;

/// One style of a family.
struct FontFile {
    std::string family;
    /// Looked for in the application's fonts/ folder, then among the fonts installed on the system.
    std::string fileName;
    bool bold = false;
    bool italic = false;
};

class Fonts {
public:
    /// "Arial", "Helvetica" and "Open Sans" are there from the start.
    explicit Fonts(std::filesystem::path applicationFonts);
    ~Fonts();

    /// Replaces an earlier file of the same family and style. The file is opened at its first use.
    void add(FontFile file);
    /// Adds a font as one of the game's own.
    void embed(FontFile file) { add(embedded_.emplace_back(std::move(file))); }
    const std::vector<FontFile>& embedded() const { return embedded_; }

    /// False for a family that is not known.
    bool hasGlyphs(std::string_view family, std::string_view text);

    /// The family's face, slanted or thickened where it has no such style; the system font's when the family is not
    /// known or cannot draw `text`.
    FontFace& faceFor(std::string_view family, bool bold, bool italic, std::string_view text);

private:
    FontFace* find(std::string_view family, bool bold, bool italic);
    std::filesystem::path locate(const std::string& fileName) const;

    std::filesystem::path applicationFonts_;
    std::vector<FontFile> files_;
    std::vector<FontFile> embedded_;
    std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<FontFace>> faces_;
};

} // namespace platform
