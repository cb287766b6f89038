/*
 * Fills a row of the level list from its level's model and the catalogue. init() binds the parts
 * of the movie and ends with update(), which writes the chapter header and then the level's own
 * name, icons and stars. Clicks leave as messages and change nothing here.
 */
#include "escape/views/ui/levelSelector/LevelListItemUI.h"

#include "escape/utils/TextTemplate.h"
#include "escape/views/ui/common/RatingStars.h"

namespace escape {

void AbstractLevelListItemUI::init() {
    UIClip::init();
    movie_ = bundle->getNewReel("level_list_item");
    setAssets(movie_->canvas());

    levelNameBtn_ = make<LocalizedButtonUI>();
    bindButton(*levelNameBtn_, movie_->reel("levelNameBtn"), LevelListItemUIMessage::LEVEL_NAME_CLICKED);
    const auto header = movie_->reel("chapterContainer");
    // The header's title and star counter may be missing from the art, so their members can stay
    // null and updateChapter() checks them.
    if (const auto title = header->getReelByName("chapterLbl")) {
        chapterLbl_ = make<LabelUI>();
        chapterLbl_->setReelAssets(title);
    }
    if (const auto counter = header->getReelByName("chapterStarLbl")) {
        chapterStarLbl_ = make<LocalizedButtonUI>(false, false);
        bindButton(*chapterStarLbl_, counter, LevelListItemUIMessage::CHAPTER_STAR_LBL_CLICKED);
    }
    update();
}

void AbstractLevelListItemUI::update() {
    updateChapter();
    updateLevel();
}

void AbstractLevelListItemUI::bindButton(LocalizedButtonUI& button, const Ref<ILumoReel>& reel,
                                         LevelListItemUIMessage clicked) {
    button.setReelAssets(reel);
    button.addMessageListener(UIMessage::CLICK, {this, [this, clicked] { dispatchMessage(clicked); }});
}

void AbstractLevelListItemUI::updateChapter() {
    // The header shows only on the first level of a chapter; the other rows show the gray line in
    // its place.
    const bool opensChapter = catalogue->isFirstLevelOfChapter(model_);
    movie_->layer("chapterContainer")->setVisible(opensChapter);
    movie_->layer("grayCircleLine")->setVisible(!opensChapter);

    const int chapter = model_->chapter();
    // Chapters are counted from 0 in the model and from 1 on the screen: chapter 0 reads as 1.
    if (chapterLbl_)
        chapterLbl_->setLabel(fillIn(localeModel->get("level_selector_chapter"), "chapter", chapter + 1));
    if (chapterStarLbl_)
        chapterStarLbl_->setLabel(formatText("{}/{}", catalogue->getTotalCompleteRatingStarsCount(chapter),
                                             catalogue->getTotalStarsCount(chapter)));
}

void AbstractLevelListItemUI::updateLevel() {
    levelNameBtn_->setLabel(localeModel->get(model_->underConstruction() ? "level_x" : model_->id()));
    // Being locked changes only the icon here. The name button still sends its click, so the
    // listener has to deal with a locked level.
    movie_->layer("lockedIcon")->setVisible(model_->locked());
    movie_->layer("completeIcon")->setVisible(model_->isComplete());
    showRating(*movie_, starsCount());

    // The current level is marked by its frame, and its button is disabled, so it cannot be chosen
    // again.
    selected_ = model_ == catalogue->currentLevelImmutable();
    movie_->reel("levelNameBtn")->zelvarStopFrameLabel(selected_ ? "selected" : "unselected");
    levelNameBtn_->setEnabled(!selected_);
}

} // namespace escape
