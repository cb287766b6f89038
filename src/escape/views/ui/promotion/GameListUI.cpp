/*
 * Shows the promoted games as tiles in a scrolling pane. A click on a tile's store badge is sent
 * on as the tile's own CLICK, which the list turns into ITEM_CLICKED with the game's store address
 * and id. The list ends its setup with update(), because that is where the tiles load their
 * badges.
 */
#include "escape/views/ui/promotion/GameListUI.h"

namespace escape {

void GameListItemUI::update() {
    AbstractPanelUI::update();
    // The badge depends on the locale and on whether the game is released, so it is loaded at each
    // update, unlike the icon, which is loaded once.
    badge_->load(baseAssetsPath, game_->released(), *localeModel);
}

void GameListItemUI::dispose() {
    // Neither picture was passed to hold(), so the tile disposes of both itself.
    icon_->dispose();
    badge_->dispose();
    AbstractPanelUI::dispose();
}

void GameListItemUI::initUIComponents() {
    setVAlign(VAlign::NONE).setHAlign(HAlign::NONE); // the pane places its tiles
    container()->layer("newBadge")->setVisible(false);
    bindLabel("title", "other_game_name_" + game_->gameId());
    bindLabel("author")->setLabel(game_->author());

    const auto newLoader = [this] { return uiFactory->getInstance<IImageLoader>(); };
    icon_ = make<PromotionPicture>(newLoader(), container()->layer("gameItemIconPlaceHolder"));
    icon_->load(game_->imageURL());
    badge_ = make<StoreBadge>(newLoader(), container()->layer("downloadBtnPlaceHolder"));
    badge_->addMessageListener(UIMessage::CLICK, {this, [this] { dispatchMessage(UIMessage::CLICK); }});
}

void AbstractGameListUI::update() {
    AbstractPanelUI::update();
    for (const auto& tile : tiles_)
        tile->update();
}

void AbstractGameListUI::initUIComponents() {
    pane_ =
        hold(make<ScrollableTilePaneUI>(TilePaneConfig{.constrainTileSize = gameListItemHeight(), .verticalGap = 5}));
    pane_->setAssets(container()->layer("gameListPane"));
    if (hasLayer("moreGamesLbl"))
        bindLabel("moreGamesLbl", "gamelist_moreGamesLbl");
    bindButton("closeBtn", GameListUIMessage::BACK_CLICKED);

    for (const auto& game : showcase->itemsImmutable())
        addTile(game);
    // Runs once all tiles are in, rather than after each.
    pane_->update();

    const auto frame = container()->layer("screenFrame");
    frame->setTouchable(false);
    container()->displayObjectContainer()->addChild(frame);
    update();
}

void AbstractGameListUI::addTile(const Ref<IShowcaseItemModelImmutable>& game) {
    const auto tile = tiles_.emplace_back(hold(uiFactory->getInstance<IGameListItemUI>(game)));
    tile->addMessageListener(UIMessage::CLICK, {this, &AbstractGameListUI::onTileClicked});
    pane_->addItem(tile->assets());
}

void AbstractGameListUI::onTileClicked(const IMessage& click) {
    // The message's target tells which tile was clicked, so one handler serves them all.
    const auto game = click.targetAs<IGameListItemUI>()->model();
    if (!pane_->isScrolling())
        dispatchMessage(GameListUIMessage::ITEM_CLICKED, promotedGameData(game->storeURL(), game->gameId()));
}

} // namespace escape
