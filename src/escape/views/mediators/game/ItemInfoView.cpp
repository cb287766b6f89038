#include "escape/views/mediators/game/ItemInfoView.h"

#include "escape/views/mediators/GameViewMessages.h"
#include "escape/views/ui/common/InvisibleButtons.h"

namespace escape {

void ItemInfoView::initView() {
    PopupView::initView();
    addTapCatcher();
    closeUp = addUI<IItemInfoUI>();
    updateUIContainer();
    addMessageListener(ItemInfoModelMessage::ITEM_ID_CHANGED, {this, &ItemInfoView::followModel});
    hide();
}

void ItemInfoView::addTapCatcher() {
    const auto catcher = makeTapCatcher(*clientWidth, *clientHeight);
    catcher->addMessageListener(UIMessage::CLICK, {this, [this] {
                                                       bubbleMessage(ItemInfoViewMessage::TOUCHED, Record{{"id", ""}});
                                                   }});
    addUIClip(catcher);
}

void ItemInfoView::followModel() {
    const auto& id = itemInfoModel->currentItemInfoId();
    if (id)
        closeUp->setItemId(*id);
    showIf(id.has_value());
}

} // namespace escape
