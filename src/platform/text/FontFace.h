/// One open font: it measures text independently of size, and draws a line at any size.
#pragma once

#include "platform/display/Painter.h"
#include "platform/io/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

class FontFace {
public:
    FontFace(const std::filesystem::path& file, bool thicken, bool slant);
    ~FontFace();

    bool hasGlyphs(std::string_view text) const;

    /// These three are in ems: multiply by the font size.
    double widthOf(std::string_view line) const;
    double lineHeight() const;
    double ascent() const;

    /// Draws `line` over `target`, starting at the pixel `baseline`.
    void draw(std::string_view line, double pixelSize, Color color, Bitmap& target, Point baseline);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

} // namespace platform
