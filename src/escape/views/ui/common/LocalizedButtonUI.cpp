/*
 * Ties a button to the optional text placeholder of its reel, and keeps its pivot at the middle of
 * that text.
 */
#include "escape/views/ui/common/LocalizedButtonUI.h"

namespace escape {

void LocalizedButtonUI::setReelAssets(const Ref<ILumoReel>& reel) {
    field_ = reel->getTextFieldByName("tf");
    if (field_)
        field_->textField()->setAutoScale(true);
    setAssets(reel->canvas());
}

void LocalizedButtonUI::setLabel(const std::string& text) {
    if (!field_)
        return;
    field_->setText(text);
    // A new text has new bounds, and so a new centre.
    updatePivot();
}

void LocalizedButtonUI::updatePivot() {
    pivotAbout(field_ ? textField()->bounds().center() : Point{assets()->pivotX(), assets()->pivotY()});
}

} // namespace escape
