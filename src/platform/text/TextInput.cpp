/*
 * Edits one line of text held by a TextField, with a caret drawn over it and a mask that clips
 * both to the box. Keys and typed text come in through Focus, which passes them to the focused
 * input while it is visible. Edits go through replace, and replace, like the other ways of
 * changing the text, format or caret, ends in moveCaret, which measures the text and places the
 * field and the caret. The caret offset counts bytes and stays on a character boundary. The blink
 * timer exists only while the input has the focus, so it also serves as the focus flag.
 */
#include "platform/text/TextInput.h"

#include "platform/Runtime.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

constexpr double blinkSeconds = 0.5;
/// In ems.
constexpr double caretWidth = 0.06;
constexpr double caretHeight = 1.1;

} // namespace

TextInput::TextInput(double width, double height, std::string text, TextFormat format)
    : box_{0, 0, width, height},
      field_(make<TextField>(width, height, std::move(text), std::move(format))),
      caret_(make<Quad>(1, 1)) {}

void TextInput::init() {
    Sprite::init();
    // Caret positions are measured as if the text were one line, so wrapping would put them in the
    // wrong place.
    field_->setWordWrap(false);
    caret_->setVisible(false);
    addChild(field_);
    addChild(caret_);
    setMask(make<Quad>(box_.width, box_.height));
    moveCaret(text().size());
    addEventListener(TouchEvent::TOUCH, {this, &TextInput::onTouch});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &TextInput::releaseFocus});
}

void TextInput::dispose() {
    removeEventListeners();
    // By now the listeners are gone, so disposal sends them no FOCUS_OUT. The children are still
    // there for loseFocus to hide the caret.
    releaseFocus();
    Sprite::dispose();
}

void TextInput::setText(std::string text) {
    field_->setText(std::move(text));
    moveCaret(field_->text().size());
}

void TextInput::setFormat(TextFormat format) {
    field_->setFormat(std::move(format));
    // The offset still holds, but the letters may have new widths, so the caret is placed anew.
    moveCaret(caretOffset_);
}

void TextInput::gainFocus() {
    // The timer must exist before showCaret, which resets it.
    caretBlink_ = make<DelayedCall>(nullptr, blinkSeconds);
    showCaret(true);
    dispatchEvent(Event::FOCUS_IN);
}

void TextInput::loseFocus() {
    // The timer is emptied before FOCUS_OUT goes out, so listeners already see hasFocus() as
    // false.
    runtime().frameClock().remove(std::exchange(caretBlink_, nullptr));
    caret_->setVisible(false);
    dispatchEvent(Event::FOCUS_OUT);
}

void TextInput::insert(std::string_view typed) {
    std::string printable(typed);
    // Control characters such as line ends and tabs are dropped, which keeps typed text on one
    // line. As unsigned values, the bytes of UTF-8 letters are 0x80 or more and stay.
    std::erase_if(printable, [](unsigned char byte) { return byte < ' '; });
    replace(caretOffset_, caretOffset_, printable);
}

void TextInput::press(KeyCode key) {
    // With the caret at byte 3 of "añb", `before` is 1, so backspace removes both bytes of "ñ".
    const std::size_t before = utf8::previous(text(), caretOffset_);
    const std::size_t after = utf8::next(text(), caretOffset_);
    switch (key) {
    case keys::BACKSPACE: return replace(before, caretOffset_, "");
    case keys::DELETE: return replace(caretOffset_, after, "");
    case keys::LEFT: return moveCaret(before);
    case keys::RIGHT: return moveCaret(after);
    case keys::HOME: return moveCaret(0);
    case keys::END: return moveCaret(text().size());
    case keys::ENTER: return releaseFocus();
    default: return;
    }
}

void TextInput::onTouch(TouchEvent& event) {
    if (event.touch.phase != TouchPhase::Began)
        return;
    // Taken in the field's own space, so a text that has slid sideways needs no correction.
    const double x = event.touch.getLocation(*field_).x;
    std::size_t offset = 0;
    // The caret passes each character whose middle lies left of the touch. With letters 10 wide
    // from 0, a touch at 14 passes the middle at 5 but not the one at 15, and the caret lands
    // after the first letter.
    while (offset < text().size() && (offsetX(offset) + offsetX(utf8::next(text(), offset))) / 2 < x)
        offset = utf8::next(text(), offset);
    moveCaret(offset);
}

void TextInput::releaseFocus() {
    if (hasFocus())
        runtime().focus().moveTo(nullptr);
}

void TextInput::replace(std::size_t from, std::size_t to, std::string_view replacement) {
    // Backspace at the start and delete at the end arrive here with nothing to do, and must not
    // send CHANGE.
    if (from == to && replacement.empty())
        return;
    field_->setText(std::string(text()).replace(from, to - from, replacement));
    moveCaret(from + replacement.size());
    dispatchEvent(Event::CHANGE);
}

double TextInput::offsetX(std::size_t offset) const {
    return field_->textBounds().x + field_->layout().widthOf(std::string_view(text()).substr(0, offset));
}

void TextInput::moveCaret(std::size_t offset) {
    caretOffset_ = offset;
    caret_->setColor(format().color);
    caret_->setScaleX(format().size * caretWidth);
    caret_->setScaleY(format().size * caretHeight);

    // A text longer than the box slides to keep the caret in view.
    const double x = offsetX(offset);
    // At font size 20 the caret is 1.2 wide. In a box of 100, an offset at x 150 shows the caret
    // at 98.8 and moves a longer text to -51.2.
    const double shownX = std::max(0.0, std::min(x, box_.width - caret_->width()));
    field_->setX(field_->textBounds().width > box_.width ? shownX - x : 0);
    caret_->setPosition(shownX, (box_.height - caret_->height()) / 2);
    // Each move starts the blink again with the caret shown, so it stays visible during typing.
    if (hasFocus())
        showCaret(true);
}

void TextInput::showCaret(bool shown) {
    caret_->setVisible(shown);
    // Each call books the opposite state for half a second later, which keeps the blink going
    // until loseFocus.
    caretBlink_->reset({this, [this, shown] { showCaret(!shown); }}, blinkSeconds);
    runtime().frameClock().add(caretBlink_);
}

void Focus::moveTo(const Ref<TextInput>& next) {
    const auto previous = input();
    if (previous == next)
        return;
    // The new input is recorded before the old one is told, so a FOCUS_OUT listener that asks for
    // the focus sees the change.
    input_ = next;
    if (previous)
        previous->loseFocus();
    // A FOCUS_OUT listener may have moved the focus again, and then `next` must not gain it.
    if (next && input() == next)
        next->gainFocus();
}

void Focus::type(std::string_view text) {
    if (const auto target = visibleInput())
        target->insert(text);
}

void Focus::press(KeyCode key) {
    if (const auto target = visibleInput())
        target->press(key);
}

Ref<TextInput> Focus::visibleInput() const {
    const auto focused = input();
    return focused && focused->isVisibleInTree() ? focused : nullptr;
}

} // namespace platform
