/*
 * Connects labels and inputs to the text placeholder of their reel, and cuts the text to a limit
 * when it changes. setReelAssets() must come before setMaxChars(), which listens on the
 * placeholder's canvas.
 */
#include "escape/views/ui/common/LabelUI.h"

#include "platform/text/Utf8.h"

namespace escape {

void AbstractTextUI::setMaxChars(int limit) {
    maxChars_ = limit;
    placeholder().canvas()->addEventListener(Event::CHANGE, {this, &AbstractTextUI::applyLimit});
}

void AbstractTextUI::applyLimit() {
    // noLimit is -1 and would become a huge size_t in the cast.
    if (const auto text = label(); text && maxChars_ != noLimit)
        setLabel(std::string(utf8::prefix(*text, static_cast<size_t>(maxChars_))));
    dispatchMessage(LabelUIMessage::CHANGE);
}

void LabelUI::setReelAssets(const Ref<ILumoReel>& reel) {
    field_ = reel->textField("tf");
    field_->textField()->setAutoScale(true);
    setAssets(reel->canvas());
}

void InputUI::setReelAssets(const Ref<ILumoReel>& reel) {
    input_ = reel->textInput("ti");
    setAssets(reel->canvas());
}

} // namespace escape
