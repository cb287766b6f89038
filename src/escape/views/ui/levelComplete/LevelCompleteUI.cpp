/*
 * Fills the level-complete panel with time, stars, texts and share buttons, and zooms in a picture
 * of the level. Many layers are optional, so their members may stay null and are tested before
 * use. The picture is either a scene already at hand or an image file from the loader; both paths
 * meet in onPictureLoaded(), which replaces the placeholder the first time and then starts the
 * zoom.
 */
#include "escape/views/ui/levelComplete/LevelCompleteUI.h"

#include "devkit/utils/TimeFormatUtils.h"
#include "escape/utils/RatingUtils.h"
#include "escape/utils/TextTemplate.h"
#include "escape/views/ui/common/RatingStars.h"

namespace escape {
namespace {

constexpr double zoomDelay = 0.2;
constexpr double zoomInTime = 0.4;

} // namespace

void AbstractLevelCompleteUI::update() {
    AbstractPanelUI::update();
    // Play time is in milliseconds and the formatter takes seconds, so 75900 shows as 75 seconds.
    if (timeValueLabel_)
        timeValueLabel_->setLabel(TimeFormatUtils::formatSeconds(playTime() / 1000));
    // The cap keeps the rating from lighting more stars than a level has in total.
    showRating(*container(), std::min(starsCount(), catalogue->totalLevelStarsCount()));
    if (picture_)
        showPicture();
    updateShareButtons();
}

void AbstractLevelCompleteUI::dispose() {
    // The tween animates the loader's picture, so it leaves the clock before that picture is
    // disposed.
    zoomIn_->leaveClock();
    if (picture_)
        picture_->dispose();
    AbstractPanelUI::dispose();
}

void AbstractLevelCompleteUI::initUIComponents() {
    // Binds a label only where the art has its layer, and otherwise yields null.
    const auto label = [&](std::string_view layer, std::string key = {}) {
        return hasLayer(layer) ? bindLabel(layer, std::move(key)) : nullptr;
    };
    label("titleLabel", "level_complete_title");
    label("timeLabel", "level_complete_time");
    label("bestLabel", "level_complete_top");
    label("ratingLabel", "level_complete_rating");
    starsFoundLabel_ = label("starsFoundLabel");
    timeValueLabel_ = label("timeValueLabel");
    bestValueLabel_ = label("bestValueLabel");

    shareFbBtn_ = bindShareButton("shareFbBtn", LevelCompleteUIMessage::FB_CLICKED);
    shareVkBtn_ = bindShareButton("shareVkBtn", LevelCompleteUIMessage::VK_CLICKED);
    if (hasLayer("continueBtn"))
        bindTextButton("continueBtn", LevelCompleteUIMessage::CONTINUE_CLICKED, "level_complete_continue");

    placeholder_ = container()->getImageByName("imagePlaceHolder");
    if (placeholder_) {
        // The size is taken now because the placeholder is disposed once the picture hangs, while
        // later updates still pass the size to the loader.
        pictureSize_ = DrawnSize::of(*placeholder_->canvas());
        picture_ = uiFactory->getInstance<IImageLoader>();
        picture_->addMessageListener(ImageLoaderMessage::COMPLETE, {this, &AbstractLevelCompleteUI::onPictureLoaded});
    }
}

void AbstractLevelCompleteUI::localize() {
    AbstractPanelUI::localize();
    const int place = RatingUtils::getUserLevelPlace(averageTime(), playTime());
    if (bestValueLabel_)
        bestValueLabel_->setLabel(fillIn(localeModel->get("level_complete_best"), "place", place));
    if (starsFoundLabel_) {
        // The template is filled in two passes: the first puts in the found count, and the second
        // works on that result to add the total.
        const std::string found =
            fillIn(localeModel->get("level_complete_stars_found"), "found", levelProxy->collectedStarsCount());
        starsFoundLabel_->setLabel(fillIn(found, "total", catalogue->totalLevelStarsCount()));
    }
}

Ref<IButtonUI> AbstractLevelCompleteUI::bindShareButton(std::string_view layer, LevelCompleteUIMessage clicked) {
    if (!hasLayer(layer))
        return nullptr;
    const auto button = bindTextButton(layer, clicked, "level_complete_share");
    // A pressed button is raised above its siblings in the display list.
    button->addMessageListener(UIMessage::TOUCH_DOWN, {button.get(), &IUIClip::moveToTop});
    return button;
}

// Each button needs its own config switch. Beyond that, Facebook needs platform support or the
// forced setting, while the VK button shows only when forced.
void AbstractLevelCompleteUI::updateShareButtons() {
    const bool forced = settingsModel->forceShowAllUI();
    if (shareFbBtn_)
        shareFbBtn_->setVisible(socialConfig->showFbBtnOnLevelComplete() &&
                                (socialModel->isFacebookSupported() || forced));
    if (shareVkBtn_)
        shareVkBtn_->setVisible(socialConfig->showVkBtnOnLevelComplete() && forced);
}

// A ready scene is shown within this call, whereas a loaded file arrives later through the
// COMPLETE message. The scene's Image is made once, so a repeated update() does not stack a second
// one on the holder.
void AbstractLevelCompleteUI::showPicture() {
    const auto scene = levelPicture->pictureOf(catalogue->currentLevelImmutable()->id());
    if (!scene) {
        picture_->loadImage(pictureAddress(), pictureSize_);
        return;
    }
    if (!scenePicture_)
        picture_->image()->addChild(scenePicture_ = make<Image>(scene));
    onPictureLoaded();
}

// Without an OBB path the level folders lie under "levels/"; with one they lie directly at its
// root. A base path of "assets/" and a level id of "7" give
// "assets/levels/7/images/levelComplete.jpg", so either path has to end in a slash.
std::string AbstractLevelCompleteUI::pictureAddress() const {
    const std::string levels = obbBaseAssetsPath->empty() ? *baseAssetsPath + "levels/" : *obbBaseAssetsPath;
    return levels + catalogue->currentLevelImmutable()->id() + "/images/levelComplete.jpg";
}

void AbstractLevelCompleteUI::onPictureLoaded() {
    // The exchange clears the member, so the picture is hung only once however often this runs. It
    // comes before the scale of 0.5 below, because the pivot is worked out from the holder's full
    // size.
    if (const auto placeholder = std::exchange(placeholder_, nullptr))
        hangPicture(*placeholder);
    const auto holder = picture_->image();
    holder->setAlpha(0);
    holder->setScale(0.5);
    zoomIn_->reset(holder, zoomInTime, Easing::EaseInOutBack).scaleTo(1).fadeTo(1).setDelay(zoomDelay).start();
}

// Moves the pivot to the centre, so that the zoom grows from the middle, and shifts the position
// to match. A holder of 400 by 300 for a place at (100, 50) gets the pivot (200, 150) and the
// position (300, 200), which leaves its unrotated corner at (100, 50).
void AbstractLevelCompleteUI::hangPicture(ILumoImage& placeholder) {
    const auto holder = picture_->image();
    const DisplayObject& place = *placeholder.canvas();
    container()->displayObjectContainer()->addChild(holder);
    holder->setPivot(holder->width() / 2, holder->height() / 2);
    holder->setPosition(place.x() + holder->pivotX(), place.y() + holder->pivotY());
    holder->setRotation(place.skewX());
    holder->setFilter(GlowFilter{.color = 0x000000, .alpha = 1, .blur = 10});
    placeholder.dispose();
}

int LevelCompleteUI::starsCount() const {
    return RatingUtils::getUserLevelStars(playTime(), averageTime());
}

} // namespace escape
