/*
 * Puts a live text control where a placeholder image stands. The constructor reads the settings
 * from the layer's name, init() has the subclass build the control and makes it the canvas, and
 * setText() chooses a font for each new text.
 */
#include "devkit/assets/reels/LumoText.h"

#include "devkit/utils/FontUtils.h"

namespace devkit {

LumoText::LumoText(const Ref<Image>& placeholder)
    : LumoDisplayObject(placeholder), settings(TextSettings::ofLayer(placeholder->name())), placeholder_(placeholder) {}

void LumoText::init() {
    // The factory is virtual, so it is called here and not in the constructor, where the
    // subclass's override would not yet be reached. From this line on canvas() gives the control
    // instead of the image.
    assets = createControl(placeholder_->width(), placeholder_->height());
    assets->setPosition(placeholder_->x(), placeholder_->y());
    assets->setPivot(placeholder_->pivotX(), placeholder_->pivotY());
    assets->setTouchable(placeholder_->touchable());
    assets->setFilter(settings.glow);
    placeholder_->parent()->addChild(assets);
    placeholder_->setTouchable(false);
    hideInitialAssets();
}

void LumoText::dispose() {
    // The base disposes just `assets`, which is the control after init(), so the placeholder has
    // to be removed here.
    placeholder_->removeFromParent(true);
    LumoDisplayObject::dispose();
}

TextFormat LumoText::ableToDraw(TextFormat format, std::string_view text) const {
    // Starts from the layer's own font and not from that of `format`, so a control that fell back
    // to the system font returns to its own with the next text it can draw.
    format.font = FontUtils::fontAbleToDraw(settings.format.font, text);
    return format;
}

void LumoTextField::setText(const std::string& text) {
    // An unset text_ equals no string, so the first call goes through even with an empty text.
    if (text_ == text)
        return;
    text_ = text;
    field_->setFormat(ableToDraw(field_->format(), text));
    field_->setText(text);
}

Ref<DisplayObject> LumoTextField::createControl(double width, double height) {
    field_ = make<TextField>(width, height, settings.text, settings.format);
    field_->setAutoSize(settings.autoSize ? TextAutoSize::Horizontal : TextAutoSize::None);
    return field_;
}

void LumoTextInput::setText(const std::string& text) {
    // Compares with the input's own text, which the player may have changed since the last call.
    if (input_->text() == text)
        return;
    input_->setFormat(ableToDraw(input_->format(), text));
    input_->setText(text);
}

Ref<DisplayObject> LumoTextInput::createControl(double width, double height) {
    return input_ = make<TextInput>(width, height, settings.text, settings.format);
}

} // namespace devkit
