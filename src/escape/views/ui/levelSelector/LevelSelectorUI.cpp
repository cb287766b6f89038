/*
 * Fills a scrolling pane with a row for each enabled level and, where cross-promotion is on, a
 * banner after them, and turns clicks into messages for the screen's listeners. The pane is bound
 * before any tile is made, since rows and banner are added straight into it. Each update()
 * refreshes the rows first and then asks them which is selected, to scroll there. Clicks on rows
 * and banner go through sendTileClick(), which drops them while the list is moving.
 */
#include "escape/views/ui/levelSelector/LevelSelectorUI.h"

#include "devkit/utils/PlatformUtils.h"

namespace escape {
namespace {

// Stands in for a configured height that is not above zero.
constexpr unsigned defaultItemHeight = 95;

} // namespace

void LevelSelectorUI::update() {
    AbstractPanelUI::update();
    for (const auto& row : rows_)
        row->update();
    // selected() tells what a row saw at its last update, so this must follow the loop above. A
    // row's index in rows_ is also its index in the pane, because addRow() appends to both and the
    // banner comes last.
    const auto selected = ranges::find_if(rows_, [](const auto& row) { return row->selected(); });
    if (selected != rows_.end())
        pane_->scrollToItem(static_cast<int>(selected - rows_.begin()), true);
    showWhetherAhead();
}

/// Any level can be started; a padlock only marks one that the story has not yet reached, and the note says so. A win
/// opens the level after it, so a room won out of order keeps its padlock, and then is no longer ahead.
void LevelSelectorUI::showWhetherAhead() {
    const auto current = catalogue->currentLevelImmutable();
    // With no current level the note is hidden, as it is for a locked level still under
    // construction.
    const bool ahead = current && current->locked() && !current->isComplete() && !current->underConstruction();
    container()->layer("aheadNote")->setVisible(ahead);
    container()->layer("aheadLabel")->setVisible(ahead);
}

void LevelSelectorUI::playAnimations() {
    // bindShare() hides the hint where sharing is not offered, and a hidden hint is not played.
    if (shareMessage_ && shareMessage_->canvas()->visible())
        shareMessage_->play();
}

void LevelSelectorUI::stopAnimations() {
    if (shareMessage_)
        shareMessage_->stop();
}

void LevelSelectorUI::updateCrossPromo() {
    if (!banner_)
        return;
    // Offline, no game is asked for: the banner keeps its last model but is hidden.
    const auto game = networkMonitor->online() ? crossPromoModel->gameModelImmutable() : nullptr;
    if (game)
        banner_->setModel(game);
    banner_->setVisible(game != nullptr);
}

void LevelSelectorUI::initUIComponents() {
    const auto start = [this] {
        // The id is read at the click, not when the button is bound, so it is that of the level
        // then current.
        dispatchMessage(LevelSelectorUIMessage::START_CLICKED, catalogue->currentLevelImmutable()->id());
    };

    bindPane();
    bindShare();
    bindTextButton("startBtn", {}, "level_selector_startBtn")->addMessageListener(UIMessage::CLICK, {this, start});
    bindTextButton("replayBtn", LevelSelectorUIMessage::REPLAY_CLICKED, "level_selector_replayBtn");
    bindTextButton("backBtn", LevelSelectorUIMessage::BACK_CLICKED, "level_selector_backBtn")
        ->bindBackKey(BackKeyPriority::screen);
    bindLabel("aheadLabel", "level_selector_ahead");
    createTiles();

    const auto frame = container()->layer("screenFrame");
    frame->setTouchable(false);
    // Added after the tiles, the frame is drawn over the list's edges, and being untouchable it
    // lets touches through to the rows.
    container()->displayObjectContainer()->addChild(frame);
    playAnimations();
}

void LevelSelectorUI::localize() {
    AbstractPanelUI::localize();
    if (banner_)
        banner_->update();
}

void LevelSelectorUI::bindPane() {
    // The sign is tested before the cast, since a negative number would wrap to a huge unsigned
    // one: 120 gives 120, while 0 or -5 gives 95.
    const unsigned step = *itemHeight > 0 ? static_cast<unsigned>(*itemHeight) : defaultItemHeight;
    pane_ =
        hold(make<ScrollableTilePaneUI>(TilePaneConfig{.constrainTileSize = step, .verticalGap = 5, .useMask = false}));
    pane_->setAssets(container()->layer("levelListPane"));
}

void LevelSelectorUI::bindShare() {
    // A store address is needed in every case: forceShowAllUI replaces the test for a mobile
    // platform, not the one for the address.
    const bool offered = (PlatformUtils::isMobile() || settingsModel->forceShowAllUI()) && socialConfig->marketURL();
    bindButton("shareBtn", LevelSelectorUIMessage::SHARE_CLICKED)->setVisible(offered);
    shareMessage_ = container()->getReelByName("shareMessage");
    if (shareMessage_) {
        shareMessage_->setTouchable(false);
        shareMessage_->canvas()->setVisible(offered);
    }
}

/// Not left until the list is first shown: by then the UI factory may hold a level's bundle and texts.
void LevelSelectorUI::createTiles() {
    // A disabled level gets no row, so positions in rows_ can differ from those in the catalogue:
    // if the second of three levels is disabled, the third is row 1.
    for (const auto& level : catalogue->itemsImmutable()) {
        if (level->enabled())
            addRow(level);
    }
    if (crossPromoModel->enabled())
        addBanner();
}

void LevelSelectorUI::addRow(const Ref<ILevelDataModelImmutable>& level) {
    const auto row = hold(uiFactory->getInstance<ILevelListItemUI>(level));
    rows_.push_back(row);
    const bool endsChapter = chapterEndFactor.isSet() && catalogue->isLastLevelOfChapter(level);
    pane_->addItem(row->assets(), endsChapter ? *chapterEndFactor : 1);

    const auto relay = [&](LevelListItemUIMessage heard, LevelSelectorUIMessage sent) {
        // The inner lambda outlives this call, so it copies `sent` and `level`; the outer one may
        // capture by reference because it is used only here.
        row->addMessageListener(heard, {this, [this, sent, level] { sendTileClick(sent, level); }});
    };
    relay(LevelListItemUIMessage::LEVEL_NAME_CLICKED, LevelSelectorUIMessage::ITEM_CLICKED);
    relay(LevelListItemUIMessage::CHAPTER_STAR_LBL_CLICKED, LevelSelectorUIMessage::CHAPTER_STAR_LBL_CLICKED);
}

void LevelSelectorUI::addBanner() {
    const auto onClick = [this](const IMessage& click) {
        sendTileClick(LevelSelectorUIMessage::CROSS_PROMO_CLICKED, click.data());
    };

    banner_ = hold(uiFactory->getInstance<ICrossPromoBannerUI>());
    banner_->addMessageListener(CrossPromoBannerUIMessage::CLICK, {this, onClick});
    // The banner's content arrives later than the banner itself, so the pane is updated once it
    // has loaded.
    banner_->addMessageListener(CrossPromoBannerUIMessage::BANNER_LOADED, {pane_.get(), &ITilePaneUI::update});
    pane_->addItem(banner_->assets());
}

/// A tile moves with the finger, so to the tile the end of a scroll looks like a click.
void LevelSelectorUI::sendTileClick(LevelSelectorUIMessage clicked, const Value& data) {
    if (!pane_->isScrolling())
        dispatchMessage(clicked, data);
}

} // namespace escape
