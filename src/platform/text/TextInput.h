/// A single line that the player can type into, and the keyboard focus that says which one hears the keys.
#pragma once

#include "platform/clock/FrameClock.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextField.h"

namespace platform {

/// A touch gives it the focus. It sends Event::FOCUS_IN and FOCUS_OUT, and CHANGE after each edit by the player.
class TextInput final : public Sprite {
public:
    TextInput(double width, double height, std::string text = {}, TextFormat format = {});

    void init() override;
    void dispose() override;

    const std::string& text() const { return field_->text(); }
    /// Puts the caret at the end, and sends nothing.
    void setText(std::string text);

    const TextFormat& format() const { return field_->format(); }
    void setFormat(TextFormat format);

    bool hasFocus() const { return caretBlink_ != nullptr; }

    Rectangle boundsUnder(const Matrix& transform) const override { return transform.apply(box_); }

protected:
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the whole box takes a touch, whatever its children cover.
    DisplayObject* contentAt(Point point) override { return DisplayObject::contentAt(point); }

private:
    friend class Focus;

    void gainFocus();
    void loseFocus();
    void insert(std::string_view typed);
    void press(KeyCode key);

    void onTouch(TouchEvent& event);
    void releaseFocus();
    void replace(std::size_t from, std::size_t to, std::string_view replacement);
    double offsetX(std::size_t offset) const;
    void moveCaret(std::size_t offset);
    void showCaret(bool shown);

    Rectangle box_;
    Ref<TextField> field_;
    Ref<Quad> caret_;
    Ref<DelayedCall> caretBlink_;
    std::size_t caretOffset_ = 0;
};

class Focus {
public:
    /// The input that has the focus, or empty.
    Ref<TextInput> input() const { return input_.lock(); }
    /// An empty reference takes the focus away.
    void moveTo(const Ref<TextInput>& input);

    /// These do nothing unless a visible input has the focus.
    void type(std::string_view text);
    void press(KeyCode key);

private:
    Ref<TextInput> visibleInput() const;

    std::weak_ptr<TextInput> input_;
};

} // namespace platform
