/*
 * Fills the panel with a close button and two keyed texts, and swaps the movie's placeholder for a
 * picture that it loads. The placeholder goes only when COMPLETE arrives, so a failed load leaves
 * it in place. A movie without one starts no load.
 */
#include "escape/views/ui/comingSoon/ComingSoonPopupUI.h"

namespace escape {

void ComingSoonPopupUI::dispose() {
    picture_->dispose();
    AbstractPanelUI::dispose();
}

void ComingSoonPopupUI::initUIComponents() {
    bindButton("closeBtn", ComingSoonPopupUIMessage::CLOSE_CLICKED)->bindBackKey(BackKeyPriority::alert);
    bindLabel("titleLabel", "coming_soon_title");
    bindLabel("textLabel", "coming_soon_text");

    picture_ = uiFactory->getInstance<IImageLoader>();
    picture_->addMessageListener(ImageLoaderMessage::COMPLETE, {this, &ComingSoonPopupUI::showPicture});
    placeholder_ = container()->getImageByName("imagePlaceHolder");
    if (placeholder_)
        picture_->loadImage(*baseAssetsPath + "assets/gameAssets/comingSoon.jpg");
    update();
}

void ComingSoonPopupUI::showPicture() {
    // Emptying the member first makes a second COMPLETE return without adding the picture again.
    const auto placeholder = std::exchange(placeholder_, nullptr);
    if (!placeholder)
        return;
    container()->displayObjectContainer()->addChild(picture_->image());
    picture_->image()->setPosition(placeholder->canvas()->x(), placeholder->canvas()->y());
    placeholder->dispose();
}

} // namespace escape
