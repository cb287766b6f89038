/*
 * Keeps the close-up shown while the item-info model holds an id and hidden otherwise; a tap hides
 * nothing by itself, but sends a message with an empty id.
 */
#include "escape/views/mediators/game/ItemInfoView.h"

#include "escape/views/mediators/GameViewMessages.h"

namespace escape {

void ItemInfoView::initView() {
    TapToCloseView::initView();
    closeUp = addUI<IItemInfoUI>();
    updateUIContainer();
    addMessageListener(ItemInfoModelMessage::ITEM_ID_CHANGED, {this, &ItemInfoView::followModel});
    hide();
}

void ItemInfoView::onTouched() {
    bubbleMessage(ItemInfoViewMessage::TOUCHED, Record{{"id", ""}});
}

void ItemInfoView::followModel() {
    const auto& id = itemInfoModel->currentItemInfoId();
    if (id)
        closeUp->setItemId(*id);
    showIf(id.has_value());
}

} // namespace escape
