/*
 * Sets text in a box and paints it from a texture. The layout is made when first asked for, and
 * the texture is made from it for one scale; discardLayout drops both, since neither is valid
 * after a change of text or format. box asks for the layout on an automatically sized axis only,
 * while fittedLayout reads the stored box sizes directly, so the two do not call each other in a
 * circle.
 */
#include "platform/text/TextField.h"

#include "platform/Runtime.h"

#include <limits>

namespace platform {
namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();
constexpr double smallestFontSize = 4;
constexpr double fontSizeStep = 0.5;
constexpr double largestRasterSide = 4096;
/// Room around the lines for accents and slanted letters, in ems.
constexpr double overhang = 0.25;

/// The share of the free space that goes before the text: none, half or all.
template <class Align>
double leadingShare(Align align) {
    // Relies on the alignments being numbered 0, 1 and 2 in reading order, which gives 0, 0.5 and
    // 1.
    return static_cast<int>(align) / 2.0;
}

/// Whole pixels keep upright text sharp.
Matrix snappedToPixels(Matrix transform, Point corner) {
    const Point shown = transform.apply(corner);
    transform.tx += std::round(shown.x) - shown.x;
    transform.ty += std::round(shown.y) - shown.y;
    return transform;
}

} // namespace

TextAlign textAlignNamed(std::string_view name, TextAlign fallback) {
    return name == "left"     ? TextAlign::Left
           : name == "center" ? TextAlign::Center
           : name == "right"  ? TextAlign::Right
                              : fallback;
}

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), boxWidth_(width), boxHeight_(height) {}

void TextField::dispose() {
    raster_ = nullptr;
    DisplayObject::dispose();
}

void TextField::setWidth(double width) {
    // The width is asked for as it appears after scaling, and the box is kept before it: 200 at a
    // scale of 2 or -2 makes a box of 100. A scale of zero cannot be divided by, so the width is
    // then taken as it is.
    restyle(boxWidth_, scaleX() != 0 ? width / std::abs(scaleX()) : width);
}

void TextField::setHeight(double height) {
    restyle(boxHeight_, scaleY() != 0 ? height / std::abs(scaleY()) : height);
}

Rectangle TextField::textBounds() const {
    const Rectangle space = box();
    const TextLayout& lines = layout();
    // Text wider than its box makes the free space negative: centred, 140 in a box of 100 starts
    // at -20 and stands out equally on both sides.
    return {(space.width - lines.width()) * leadingShare(format_.horizontalAlign),
            (space.height - lines.height()) * leadingShare(format_.verticalAlign), lines.width(), lines.height()};
}

const TextLayout& TextField::layout() const {
    if (!layout_)
        layout_ = fittedLayout();
    return *layout_;
}

void TextField::paint(Painter& painter, const PaintState& state) {
    const Rectangle lines = textBounds();
    const double margin = layout().fontSize() * overhang;
    const double scale = std::min(state.transform.largestScale(),
                                  largestRasterSide / (std::max(lines.width, lines.height) + 2 * margin));
    if (isDisposed() || lines.isEmpty() || !(scale > 0))
        return;

    const int marginPixels = static_cast<int>(std::ceil(margin * scale));
    // Moving or fading the text reuses the texture; only another scale needs a new one.
    if (!raster_ || raster_->scale() != scale)
        raster_ = make<Texture>(
            layout().rasterize(scale, marginPixels, leadingShare(format_.horizontalAlign), format_.color), scale);

    // The margin was rounded up to whole pixels, so the corner is worked out from those: 12 at a
    // scale of 1.3 becomes 16 pixels, or about 12.3 units.
    const Point corner{lines.x - marginPixels / scale, lines.y - marginPixels / scale};
    painter.drawTexture(*raster_, {corner.x, corner.y, raster_->width(), raster_->height()},
                        {snappedToPixels(state.transform, corner), state.alpha, state.blendMode});
}

void TextField::discardLayout() {
    layout_.reset();
    raster_ = nullptr;
    invalidate();
}

Rectangle TextField::box() const {
    return {0, 0, autoSize_ == TextAutoSize::Horizontal ? layout().width() : boxWidth_,
            autoSize_ == TextAutoSize::Vertical ? layout().height() : boxHeight_};
}

TextLayout TextField::fittedLayout() const {
    FontFace& face = runtime().fonts().faceFor(format_.font, format_.bold, format_.italic, text_);
    // A box without a positive size sets no limit on that axis.
    const double width = autoSize_ == TextAutoSize::Horizontal || !(boxWidth_ > 0) ? unbounded : boxWidth_;
    const double height = autoSize_ == TextAutoSize::Vertical || !(boxHeight_ > 0) ? unbounded : boxHeight_;
    const auto setAt = [&](double size) { return TextLayout(face, text_, size, wordWrap_ ? width : unbounded); };
    const auto fits = [&](const TextLayout& lines) {
        // A split word counts as not fitting, so automatic scaling prefers smaller text to a
        // broken word.
        return !lines.splitsWord() && lines.width() <= width && lines.height() <= height;
    };

    TextLayout asFormatted = setAt(format_.size);
    if (!autoScale_ || fits(asFormatted))
        return asFormatted;
    // Halves the range between a size to fall back on and one known to be too large. From 20 the
    // range is 4 to 20, and five tries narrow it to 0.5. The lower end is not tried itself, so
    // text too long even for that is still set at it and overflows.
    double fitting = std::min(smallestFontSize, format_.size);
    for (double tooLarge = format_.size; tooLarge - fitting > fontSizeStep;) {
        const double size = (fitting + tooLarge) / 2;
        (fits(setAt(size)) ? fitting : tooLarge) = size;
    }
    return setAt(fitting);
}

} // namespace platform
