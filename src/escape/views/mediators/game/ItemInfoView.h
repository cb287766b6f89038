/// Shows the close-up of the item that the item-info model names, until the player taps anywhere.
#pragma once

#include "escape/models/itemInfo/ItemInfoModel.h"
#include "escape/views/mediators/game/TapToCloseView.h"
#include "escape/views/ui/itemInfo/ItemInfoUI.h"

namespace escape {

class IItemInfoView : public virtual IGameView {};

class ItemInfoView final : public TapToCloseView, public virtual IItemInfoView {
private:
    void initView() override;
    void onTouched() override;
    void followModel();

    Autowired<IItemInfoModelImmutable> itemInfoModel{this};

    Ref<IItemInfoUI> closeUp;
};

} // namespace escape
