/*
 * Loads a picture and puts it where a placeholder stood. The loader's COMPLETE message leads to
 * replacePlaceholder(), which swaps the two once and leaves the placing to the virtual fit(). A
 * plain picture is stretched to the placeholder's bounds, while a badge is made a button whose
 * clicks are sent on.
 */
#include "escape/views/ui/promotion/PromotionPictures.h"

namespace escape {

// drawnAt_ reads the member, since the parameter has been moved from by then. That needs
// placeholder_ to be declared before drawnAt_, and the placeholder not to be null.
PromotionPicture::PromotionPicture(Ref<IImageLoader> loader, Ref<DisplayObject> placeholder)
    : loader_(std::move(loader)), placeholder_(std::move(placeholder)), drawnAt_(DrawnSize::of(*placeholder_)) {}

void PromotionPicture::init() {
    loader_->addMessageListener(ImageLoaderMessage::COMPLETE, {this, &PromotionPicture::replacePlaceholder});
}

void PromotionPicture::dispose() {
    loader_->dispose();
    MessageDispatcher::dispose();
}

void PromotionPicture::replacePlaceholder() {
    // Emptying the field makes a later COMPLETE, as after a badge's second load(), stop at the
    // check below.
    const auto placeholder = std::exchange(placeholder_, nullptr);
    if (!placeholder)
        return;
    const auto picture = loader_->image();
    const auto parent = placeholder->parent();
    picture->setName(placeholder->name());
    picture->setVisible(placeholder->visible());
    parent->addChildAt(picture, parent->getChildIndex(placeholder));
    // Comes before the removal because fit() still reads the placeholder's place.
    fit(picture, *placeholder);
    placeholder->removeFromParent(true);
}

void PromotionPicture::fit(const Ref<DisplayObject>& picture, const DisplayObject& placeholder) {
    const Rectangle place = placeholder.bounds();
    picture->setPosition(place.x, place.y);
    picture->setWidth(place.width);
    picture->setHeight(place.height);
}

void StoreBadge::load(const std::string& baseAssetsPath, bool released, const ILocaleModelImmutable& texts) {
    // With released true and the locale "en" the name ends in "google-play-reg_en.png". The base
    // path must bring its own closing slash.
    PromotionPicture::load(formatText("{}assets/gameAssets/googlePlay/google-play-{}_{}.png", baseAssetsPath,
                                      released ? "reg" : "pre-reg", texts.currentLocaleCode()));
}

void StoreBadge::fit(const Ref<DisplayObject>& picture, const DisplayObject& placeholder) {
    constexpr double pressedScale = 0.9;
    button_ = make<ButtonUI>(true, true, pressedScale);
    button_->setAssets(picture);
    button_->addMessageListener(UIMessage::CLICK, {this, [this] { dispatchMessage(UIMessage::CLICK); }});
    picture->setPosition(placeholder.x(), placeholder.y());
}

Record promotedGameData(const std::string& storeURL, const std::string& gameId) {
    return {{"redirectURL", storeURL}, {"gameId", gameId}};
}

} // namespace escape
