/// Breaks a text into lines at one font size, in the units of its field, and draws them at any scale.
#pragma once

#include "platform/text/FontFace.h"

#include <string>
#include <vector>

namespace platform {

class TextLayout {
public:
    /// Lines break at line ends, and between words to stay within `wrapWidth`, which may be infinite.
    TextLayout(FontFace& face, std::string_view text, double fontSize, double wrapWidth);

    double fontSize() const { return fontSize_; }
    double width() const { return width_; }
    double height() const { return static_cast<double>(lines_.size()) * lineHeight(); }
    double lineHeight() const { return face_->lineHeight() * fontSize_; }
    double widthOf(std::string_view text) const { return face_->widthOf(text) * fontSize_; }
    /// Whether a word was too long for a line of its own.
    bool splitsWord() const { return splitsWord_; }

    /// The lines with `margin` pixels around them. `alignment` is 0 for left, 0.5 for centred and 1 for right.
    Bitmap rasterize(double scale, int margin, double alignment, Color color) const;

private:
    struct Line {
        std::string text;
        double width;
    };

    void addParagraph(std::string_view paragraph, double wrapWidth);
    std::size_t lineEnd(std::string_view text, double wrapWidth);

    FontFace* face_;
    double fontSize_;
    std::vector<Line> lines_;
    double width_ = 0;
    bool splitsWord_ = false;
};

} // namespace platform
