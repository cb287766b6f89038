#include "escape/views/ui/alert/AlertUI.h"

namespace escape {
namespace {

/// A button is never left blank: an empty label keeps the one it had.
void relabel(ILabelUI& button, const IAlertUI::Text& label) {
    if (label && !label->empty())
        button.setLabel(*label);
}

} // namespace

void AlertUI::update() {
    AbstractPanelUI::update();
    ok_->setVisible(texts_.ok.has_value());
    cancel_->setVisible(texts_.cancel.has_value());
    ok_->setX(texts_.cancel ? okBesideCancelX_ : okAloneX_);
}

void AlertUI::initUIComponents() {
    title_ = bindLabel("titleLabel");
    text_ = bindLabel("textLabel");
    ok_ = bindTextButton("okBtn", AlertUIMessage::OK_CLICKED);
    cancel_ = bindTextButton("cancelBtn", AlertUIMessage::CANCEL_CLICKED);
    bindButton("closeBtn", AlertUIMessage::CLOSE_CLICKED)->bindBackKey(BackKeyPriority::alert);

    // A pressed button grows, and may then overlap the other.
    for (const auto& button : {ok_, cancel_})
        button->addMessageListener(UIMessage::TOUCH_DOWN, {button.get(), &IUIClip::moveToTop});

    const auto background = container()->layer("alertBg");
    okBesideCancelX_ = ok_->x();
    okAloneX_ = background->x() + ok_->assets()->pivotX() + (background->width() - ok_->width()) / 2;
}

void AlertUI::localize() {
    title_->setLabel(texts_.title.value_or(""));
    text_->setLabel(texts_.text.value_or(""));
    relabel(*ok_, texts_.ok);
    relabel(*cancel_, texts_.cancel);
}

} // namespace escape
