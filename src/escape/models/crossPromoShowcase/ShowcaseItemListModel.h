/// The games behind the main menu's game-list button.
#pragma once

#include "escape/models/common/ConfiguredModel.h"
#include "escape/models/crossPromo/PromotedGameVo.h"

namespace escape {

class IShowcaseItemModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual const std::string& gameId() const = 0;
    virtual const std::string& imageURL() const = 0;
    virtual const std::string& storeURL() const = 0;
    virtual bool released() const = 0;
    virtual const std::string& author() const = 0;
    virtual bool enabled() const = 0;
};

class IShowcaseItemModel : public virtual IShowcaseItemModelImmutable, public virtual IAppObjectModel {};

// The helpers below rest on itemsImmutable alone, so they work for any implementation that
// supplies the list.
class IShowcaseItemListModelImmutable : public virtual IAppObjectModelImmutable {
public:
    /// The enabled games, in the configuration's order.
    virtual const RefList<IShowcaseItemModelImmutable>& itemsImmutable() const = 0;

    bool hasItems() const { return !itemsImmutable().empty(); }
    // With exactly one game this is false while hasItems is true. singleShowcaseItemModel does not
    // test it and returns the first of several.
    bool hasSeveralItems() const { return itemsImmutable().size() > 1; }

    /// The first game; throws when there is none.
    Ref<IShowcaseItemModelImmutable> singleShowcaseItemModel() const;
};

class IShowcaseItemListModel : public virtual IShowcaseItemListModelImmutable, public virtual IAppObjectModel {};

// Passes the row's fields through unchanged. It inherits a snapshot and a setSnapshot that both
// throw, so it cannot take part in saving.
class ShowcaseItemModel final : public AbstractConfiguredModel, public virtual IShowcaseItemModel {
public:
    // The value object must not be null, since every getter dereferences it.
    explicit ShowcaseItemModel(Ref<ShowcaseItemVo> vo) : vo_(std::move(vo)) {}

    // The reference points into the value object, which this model keeps alive, so it stays valid
    // as long as the model does.
    const std::string& gameId() const override { return vo_->gameId; }
    const std::string& imageURL() const override { return vo_->imageURL; }
    const std::string& storeURL() const override { return vo_->storeURL; }
    bool released() const override { return vo_->released; }
    const std::string& author() const override { return vo_->author; }
    // True for each model that ShowcaseItemListModel builds, because its init drops disabled rows
    // before making a model.
    bool enabled() const override { return vo_->enabled; }

private:
    Ref<ShowcaseItemVo> vo_;
};

// Until init has run the list is empty, so hasItems is false and singleShowcaseItemModel throws.
// init appends without clearing, so it must run just once.
class ShowcaseItemListModel final : public AbstractConfiguredModel, public virtual IShowcaseItemListModel {
public:
    void init() override;
    const RefList<IShowcaseItemModelImmutable>& itemsImmutable() const override { return items_; }

private:
    Autowired<List> rows_{this, "showcaseItemList"};
    // Held as the read-only interface so that itemsImmutable can return this very vector instead
    // of building a converted copy.
    RefList<IShowcaseItemModelImmutable> items_;
};

} // namespace escape
