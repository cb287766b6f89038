/// Shows the close-up of the item that the item-info model names, until the player taps anywhere.
#pragma once

#include "escape/models/itemInfo/ItemInfoModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/itemInfo/ItemInfoUI.h"
#include "escape/views/ui/itemInfo/ItemsInfoContainerUI.h"

namespace escape {

class IItemInfoView : public virtual IGameView {};

class ItemInfoView final : public PopupView<GameView>, public virtual IItemInfoView {
private:
    Class uiContainerImplementation() const override { return classOf<ItemsInfoContainerUI>; }
    void initView() override;
    void addTapCatcher();
    void followModel();

    Autowired<IItemInfoModelImmutable> itemInfoModel{this};

    Ref<IItemInfoUI> closeUp;
};

} // namespace escape
