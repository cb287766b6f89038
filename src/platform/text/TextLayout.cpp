/*
 * Cuts a text into paragraphs at its line ends, and each paragraph into lines that fit the wrap
 * width, taking as many words as fit. Only a word too wide for a line is cut between characters,
 * and the layout remembers that it happened. Widths are kept in field units and scaled only when
 * rasterize draws.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::ptrdiff_t shortestPartAfterHyphen = 3;

/// Whether a line may end after this hyphen: not when a mere particle follows it, as in "что-то", which stays whole.
bool breaksAfter(std::string_view text, std::size_t hyphen) {
    const std::size_t partEnd = std::min(text.find_first_of(" -", hyphen + 1), text.size());
    const auto part = text.substr(hyphen + 1, partEnd - hyphen - 1);
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "то" is four bytes but
    // two letters.
    const auto letters = ranges::count_if(part, [](char byte) { return (byte & 0xC0) != 0x80; });
    return letters >= shortestPartAfterHyphen;
}

/// A line may end before a blank or after a hyphen.
std::size_t nextBreak(std::string_view text, std::size_t from) {
    for (std::size_t found = text.find_first_of(" -", from + 1); found != std::string_view::npos;
         found = text.find_first_of(" -", found + 1)) {
        if (text[found] == ' ')
            return found;
        if (breaksAfter(text, found))
            return found + 1;
    }
    return text.size();
}

} // namespace

TextLayout::TextLayout(FontFace& face, std::string_view text, double fontSize, double wrapWidth)
    : face_(&face), fontSize_(fontSize) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        addParagraph(text.substr(0, end), wrapWidth);
        text.remove_prefix(end);
        // A "\r\n" pair counts as one line end. "a\n\nb" gives three lines, the middle one empty,
        // while a line end that closes the text adds no line.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    }
}

void TextLayout::addParagraph(std::string_view paragraph, double wrapWidth) {
    // The body runs at least once, so an empty paragraph still takes up a line.
    do {
        const auto line = paragraph.substr(0, lineEnd(paragraph, wrapWidth));
        lines_.push_back({std::string(line), widthOf(line)});
        width_ = std::max(width_, lines_.back().width);
        // The blanks at a break belong to neither line.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
    } while (!paragraph.empty());
}

std::size_t TextLayout::lineEnd(std::string_view text, double wrapWidth) {
    const auto fits = [&](std::size_t length) { return widthOf(text.substr(0, length)) <= wrapWidth; };
    const auto extend = [&](std::size_t end, auto step) {
        while (end < text.size() && fits(step(text, end)))
            end = step(text, end);
        return end;
    };
    if (text.empty() || fits(text.size()))
        return text.size();
    // If eight letters fit, "one two three" is tried at 3, 7 and 13 and ends at 7. A result of 0
    // means that not even the first word fits.
    if (const std::size_t end = extend(0, nextBreak))
        return end;
    splitsWord_ = true;
    // The first character is taken even if it is too wide, since an empty line would keep
    // addParagraph looping forever.
    return extend(utf8::next(text, 0), utf8::next);
}

Bitmap TextLayout::rasterize(double scale, int margin, double alignment, Color color) const {
    // Rounded up so that no part of a pixel is lost: an extent of 10.2 at scale 2 with margin 1
    // gives 21 + 2 = 23.
    const auto side = [&](double extent) { return static_cast<int>(std::ceil(extent * scale)) + 2 * margin; };
    Bitmap bitmap(side(width_), side(height()));
    double baseline = face_->ascent() * fontSize_;
    for (const Line& line : lines_) {
        // A line of 60 in a layout of 100, centred, starts at 20 units, which is pixel 41 at scale
        // 2 with margin 1.
        const Point start{(width_ - line.width) * alignment * scale + margin, baseline * scale + margin};
        face_->draw(line.text, fontSize_ * scale, color, bitmap, start);
        baseline += lineHeight();
    }
    return bitmap;
}

} // namespace platform
