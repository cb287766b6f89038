/*
 * Builds an item's cell by laying its picture over a plaque, at the spot that the plaque's
 * placeHolder layer marks. Afterwards updateItemState() only switches the plaque's frame.
 */
#include "escape/views/ui/inventory/InventoryItemUI.h"

namespace escape {

void InventoryItemUI::init() {
    ButtonUI::init();
    // An item without a picture fails here, before anything is taken from the bundle.
    if (!item->inventoryAssetId())
        throw Error("Item '{}' has no inventory picture", item->id());
    plaque = bundle->getNewReel("invitem");
    picture = bundle->getNewImage(*item->inventoryAssetId());

    const auto placeHolder = plaque->layer("placeHolder");
    picture->canvas()->setPosition(placeHolder->x(), placeHolder->y());
    placeHolder->removeFromParent(true);

    const auto cell = make<Sprite>();
    cell->setName(cellName(item->id()));
    cell->addChild(plaque->canvas());
    cell->addChild(picture->canvas());
    setAssets(cell);
    updateItemState();
}

void InventoryItemUI::updateItemState() {
    plaque->zelvarStopFrameLabel(item->selected() ? "selected" : "unselected");
}

} // namespace escape
