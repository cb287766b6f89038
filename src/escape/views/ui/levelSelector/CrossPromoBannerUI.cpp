/*
 * Shows another game's picture in the banner movie and turns clicks on it into a message with that
 * game's data. init() makes the movie and the loader, so it must run before setModel(), which
 * starts the load; the button comes with the first picture.
 */
#include "escape/views/ui/levelSelector/CrossPromoBannerUI.h"

#include "escape/views/ui/promotion/PromotionPictures.h"

namespace escape {

void CrossPromoBannerUI::init() {
    UIClip::init();
    movie_ = bundle->getNewReel("cross_promo_banner");
    setAssets(movie_->canvas());
    caption_->setReelAssets(movie_->reel("label"));
    picture_ = uiFactory->getInstance<IImageLoader>();
    picture_->addMessageListener(ImageLoaderMessage::COMPLETE, {this, &CrossPromoBannerUI::onPictureLoaded});
}

void CrossPromoBannerUI::dispose() {
    picture_->dispose();
    UIClip::dispose();
}

ICrossPromoBannerUI& CrossPromoBannerUI::setModel(const Ref<ICrossPromoGameModelImmutable>& game) {
    // Setting the same game again does not load its picture a second time.
    if (std::exchange(game_, game) == game)
        return *this;
    if (game->imageURL().empty())
        logd("Cannot load banner image... url is null");
    else
        picture_->loadImage(game->imageURL(), DrawnSize::of(*movie_->layer("imageHolder")));
    return *this;
}

void CrossPromoBannerUI::onPictureLoaded() {
    // The button is made once, around the loader's image. A later picture only sends BANNER_LOADED
    // again.
    if (!button_)
        makePictureButton();
    dispatchMessage(CrossPromoBannerUIMessage::BANNER_LOADED);
}

void CrossPromoBannerUI::makePictureButton() {
    const Point place = movie_->layer("imageHolder")->position();
    picture_->image()->setPosition(place.x, place.y);
    button_ = make<ButtonUI>(false, false);
    button_->setAssets(picture_->image());
    button_->addMessageListener(UIMessage::CLICK, {this, &CrossPromoBannerUI::onClick});
    movie_->displayObjectContainer()->addChild(picture_->image());
}

void CrossPromoBannerUI::onClick() {
    // Reads game_ at the moment of the click, so the button made for the first game also serves a
    // later one.
    dispatchMessage(CrossPromoBannerUIMessage::CLICK, promotedGameData(game_->redirectURL(), game_->gameId()));
}

} // namespace escape
