/// Text in a box, rasterised at the scale at which it is shown.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/text/TextLayout.h"

namespace platform {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Center, Bottom };

/// From "left", "center" or "right"; any other text gives `fallback`.
TextAlign textAlignNamed(std::string_view name, TextAlign fallback = TextAlign::Left);

struct TextFormat {
    /// A family known to Fonts; the system font stands in for any other.
    std::string font = "Arial";
    double size = 12;
    Color color = 0x000000;
    TextAlign horizontalAlign = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Center;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// The side of the box that follows the text.
enum class TextAutoSize { None, Horizontal, Vertical };

/// Its bounds, and the area that takes touches, are the box. Text that overflows the box is still drawn.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {});

    void dispose() override;

    const std::string& text() const { return text_; }
    void setText(std::string text) { restyle(text_, std::move(text)); }

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format) { restyle(format_, std::move(format)); }

    /// On at first. A box that grows horizontally never wraps.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { restyle(wordWrap_, wrap); }

    TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize autoSize) { restyle(autoSize_, autoSize); }

    /// Shrinks the font until the text fits the box with no word split.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool autoScale) { restyle(autoScale_, autoScale); }

    /// These resize the box, and leave the letters as they are.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The rectangle around the lines, in the field's own space.
    Rectangle textBounds() const;
    /// The lines as they are set, at the size to which they may have shrunk.
    const TextLayout& layout() const;

    Rectangle boundsUnder(const Matrix& transform) const override { return transform.apply(box()); }
    void paint(Painter& painter, const PaintState& state) override;

private:
    template <class T>
    void restyle(T& property, T value) {
        if (property != value) {
            property = std::move(value);
            discardLayout();
        }
    }

    void discardLayout();
    Rectangle box() const;
    TextLayout fittedLayout() const;

    std::string text_;
    TextFormat format_;
    double boxWidth_;
    double boxHeight_;
    TextAutoSize autoSize_ = TextAutoSize::None;
    bool wordWrap_ = true;
    bool autoScale_ = false;

    mutable std::optional<TextLayout> layout_;
    Ref<Texture> raster_;
};

} // namespace platform
