/// The scrolling list of our other games.
#pragma once

#include "devkit/ui/containers/ScrollableTilePaneUI.h"
#include "escape/models/crossPromoShowcase/ShowcaseItemListModel.h"
#include "escape/views/ui/AbstractPanelUI.h"
#include "escape/views/ui/promotion/PromotionPictures.h"

namespace escape {

/// ITEM_CLICKED carries {redirectURL, gameId}.
LARKMONT_ENUM(GameListUIMessage, BACK_CLICKED, ITEM_CLICKED);

// Adds nothing to IPanelUI: it gives the list a type of its own to be asked for.
class IGameListUI : public virtual IPanelUI {};

/// One tile. It sends UIMessage::CLICK for a tap on its store badge.
class IGameListItemUI : public virtual IPanelUI {
public:
    virtual const Ref<IShowcaseItemModelImmutable>& model() const = 0;
};

class GameListItemUI final : public AbstractPanelUI, public virtual IGameListItemUI {
public:
    // The reference is moved into game_, so the tile shares ownership of its model for as long as
    // it lives.
    explicit GameListItemUI(Ref<IShowcaseItemModelImmutable> game)
        : AbstractPanelUI("game_list_item"), game_(std::move(game)) {}

    // The result refers to the tile's own field: copy the Ref to keep the model beyond the tile's
    // life.
    const Ref<IShowcaseItemModelImmutable>& model() const override { return game_; }
    void update() override;
    void dispose() override;

private:
    void initUIComponents() override;

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};

    Ref<IShowcaseItemModelImmutable> game_;
    Ref<PromotionPicture> icon_;
    Ref<StoreBadge> badge_;
};

class AbstractGameListUI : public AbstractPanelUI, public virtual IGameListUI {
public:
    AbstractGameListUI() : AbstractPanelUI("game_list") {}

    void update() override;

private:
    // Pure virtual, so it must not be called from the constructor of this class, where the
    // subclass's answer does not exist yet.
    virtual unsigned gameListItemHeight() const = 0;

    void initUIComponents() override;
    void addTile(const Ref<IShowcaseItemModelImmutable>& game);
    void onTileClicked(const IMessage& click);

    Autowired<IShowcaseItemListModelImmutable> showcase{this, "showcaseItemListModel"};

    Ref<ScrollableTilePaneUI> pane_;
    // Held by interface, so the list sees a tile as a panel with a model(), not as a
    // GameListItemUI.
    RefList<IGameListItemUI> tiles_;
};

class GameListUI final : public AbstractGameListUI {
    // The height is all that this class adds to its base; another layout would be another subclass
    // with its own number.
    unsigned gameListItemHeight() const override { return 122; }
};

} // namespace escape
