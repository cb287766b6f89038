/// One cell of the inventory: an item's picture on a plaque that shows whether the item is selected.
#pragma once

#include "escape/Prelude.h"

#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/ui/controls/ButtonUI.h"
#include "escape/models/levelObjects/item/IItemModel.h"

namespace escape {

class IInventoryItemUI : public virtual IButtonUI {
public:
    virtual const Ref<IItemModelImmutable>& model() const = 0;
    virtual void updateItemState() = 0;
    const Ref<Texture>& texture() const { return image()->texture(); }
    virtual const Ref<ILumoImage>& image() const = 0;
};

class InventoryItemUI final : public ButtonUI, public virtual IInventoryItemUI {
public:
    /// The name in the display list of an item's cell.
    static std::string cellName(std::string_view itemId) { return formatText("inventory {}", itemId); }

    explicit InventoryItemUI(Ref<IItemModelImmutable> item) : ButtonUI(false, false), item(std::move(item)) {}
    void init() override;

    const Ref<IItemModelImmutable>& model() const override { return item; }
    void updateItemState() override;
    const Ref<ILumoImage>& image() const override { return picture; }

private:
    Autowired<IReelBundle> bundle{this, "assetsBundle"};

    const Ref<IItemModelImmutable> item;
    Ref<ILumoReel> plaque;
    Ref<ILumoImage> picture;
};

} // namespace escape
