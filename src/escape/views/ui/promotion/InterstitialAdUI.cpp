/*
 * Fills a promotion panel from one interstitial model: its texts, two pictures, a store badge and
 * a close button. initUIComponents() builds the parts and ends with update(), which gives the
 * badge its picture. A tap on the badge leaves as a message with the store's URL and the game's
 * id.
 */
#include "escape/views/ui/promotion/InterstitialAdUI.h"

namespace escape {

void InterstitialAdUI::update() {
    AbstractPanelUI::update();
    // Loaded at each update because the picture depends on the language and the release state; the
    // other two load once, in addPicture().
    badge_->load(baseAssetsPath, interstitialAdModel->released(), *localeModel);
}

void InterstitialAdUI::dispose() {
    for (const auto& picture : pictures_)
        picture->dispose();
    AbstractPanelUI::dispose();
}

void InterstitialAdUI::initUIComponents() {
    const auto footer = container()->reel("footer");
    bindButton("closeBtn", InterstitialAdUIMessage::CLOSE_CLICKED);
    // The id completes the text's key: "g7" gives "interstitial_title_g7".
    localizeAs(bind<LabelUI>(footer->reel("title")), "interstitial_title_" + interstitialAdModel->id());
    localizeAs(bind<LabelUI>(footer->reel("description")), "interstitial_description_" + interstitialAdModel->id());
    addBadge(footer->layer("downloadBtnPlaceHolder"));
    addPicture(footer->layer("gameItemIconPlaceHolder"), interstitialAdModel->imageURL());
    addPicture(container()->layer("contentItemIconPlaceHolder"), interstitialAdModel->contentURL());
    update();
}

void InterstitialAdUI::addPicture(const Ref<DisplayObject>& placeholder, const std::string& address) {
    pictures_.emplace_back(make<PromotionPicture>(uiFactory->getInstance<IImageLoader>(), placeholder))->load(address);
}

void InterstitialAdUI::addBadge(const Ref<DisplayObject>& placeholder) {
    const auto download = [this] {
        dispatchMessage(InterstitialAdUIMessage::DOWNLOAD_BUTTON_CLICKED,
                        promotedGameData(interstitialAdModel->storeURL(), interstitialAdModel->id()));
    };
    // replacePlaceholder() copies this visibility to the arriving picture, so a switched-off badge
    // stays hidden.
    placeholder->setVisible(interstitialAdModel->storeBtnEnabled());
    pictures_.push_back(badge_ = make<StoreBadge>(uiFactory->getInstance<IImageLoader>(), placeholder));
    badge_->addMessageListener(UIMessage::CLICK, {this, download});
}

} // namespace escape
