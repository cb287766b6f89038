/// The panel that shows a text hint, and the banner that tells a stuck player that there are hints.
#pragma once

#include "escape/views/ui/AbstractPanelUI.h"

namespace escape {

class ITextHintUI : public virtual IPanelUI {
public:
    /// The text is already in the player's language.
    virtual void setText(const std::string& text) = 0;
};

/// It lets every touch through to the tap catcher beneath.
class TextHintUI final : public AbstractPanelUI, public virtual ITextHintUI {
public:
    TextHintUI() : AbstractPanelUI("text_hint", inGameUIBundle) {}

    void setText(const std::string& text) override {
        label->setLabel(text);
        label->setX((*clientWidth - label->width()) / 2);
        label->setY((*clientHeight - label->textField()->textBounds().height) / 2);
    }

private:
    void initUIComponents() override {
        label = bindLabel("textLabel");
        label->textField()->setAutoSize(TextAutoSize::Vertical);
        setTouchable(false);
    }

    Ref<LabelUI> label;
};

LARKMONT_ENUM(FirstTimeHintUIMessage, HIDE);

class IFirstTimeHintUI : public virtual IPanelUI {};

class FirstTimeHintUI final : public AbstractPanelUI, public virtual IFirstTimeHintUI {
public:
    FirstTimeHintUI() : AbstractPanelUI("first_hint", inGameUIBundle, inGameUITexts) {}

private:
    void initUIComponents() override {
        bindLabel("titleLabel", "hint_highlight_first_time_title")->setTouchable(false);
        bindLabel("textLabel", "hint_highlight_first_time_text")->setTouchable(false);
        container()->layer("bg")->addEventListener(TouchEvent::TOUCH, {this, &FirstTimeHintUI::onTouch});
    }

    void onTouch(TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Began)
            dispatchMessage(FirstTimeHintUIMessage::HIDE);
    }
};

} // namespace escape
