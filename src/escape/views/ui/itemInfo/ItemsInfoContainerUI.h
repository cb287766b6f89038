/// The container of popups that sit in the middle of the play area, which is the screen less the inventory column.
#pragma once

#include "escape/views/ui/common/GameConstantSizeUIContainer.h"

namespace escape {

class ItemsInfoContainerUI final : public GameConstantSizeUIContainer {
private:
    void updatePosition() override {
        boundsSize.x = (stageWidth() - paddingRight - boundsSize.width) / 2;
        GameConstantSizeUIContainer::updatePosition();
    }

    Autowired<int> paddingRight{this, "paddingRight"};
};

} // namespace escape
