/*
 * Shows a label as a text field of the placement's size, first with the default text and, from
 * update() on, with the text that the locale model has for the label's id.
 */
#include "escape/views/ui/levelObjects/LabelItemUI.h"

#include "devkit/utils/FontUtils.h"

namespace escape {

LabelItemUI::LabelItemUI(Ref<ILabelItemViewModelImmutable> placement, Ref<ILabelItemModelImmutable> label)
    : AbstractLevelObjectUI(placement, label), placement(std::move(placement)), label(std::move(label)) {}

void LabelItemUI::init() {
    AbstractLevelObjectUI::init();
    // A label is a button by its base, but is not meant to be pressed.
    setEnabled(false);
    const auto box = placement->transformImmutable();
    const std::string text = label->defaultText().value_or("");
    field = make<TextField>(box->width(), box->height(), text, formatFor(text));
    field->setAutoScale(true);
    assetsContainer().addChild(field);
}

void LabelItemUI::update() {
    AbstractLevelObjectUI::update();
    field->setText(localeModel->get(label->id()));
    // The format comes after the text, because the font is chosen by whether it can draw that very
    // text; a change of language may need another font.
    field->setFormat(formatFor(field->text()));
}

TextFormat LabelItemUI::formatFor(const std::string& text) const {
    return {
        .font = FontUtils::fontAbleToDraw(label->fontName().value_or(""), text),
        .size = static_cast<double>(label->fontSize()),
        .color = label->fontColor(),
        .horizontalAlign = textAlignNamed(label->hAlign().value_or(""), TextAlign::Center),
        .bold = label->style() == "bold",
        .italic = label->style() == "italic",
    };
}

} // namespace escape
