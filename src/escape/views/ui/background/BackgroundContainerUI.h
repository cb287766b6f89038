/// The scene's container: it fits the design rectangle into what the inventory column leaves of the screen.
#pragma once

#include "escape/views/ui/common/GameConstantSizeUIContainer.h"

namespace escape {

class BackgroundContainerUI : public GameConstantSizeUIContainer {
protected:
    void updateScreenSize() override;
    void updatePosition() override;

private:
    double freeWidth() const { return stageWidth() - paddingRight; }

    Autowired<int> paddingRight{this, "paddingRight"};
    /// Without it the scene keeps the whole screen's height, and the column may cover its edge.
    Autowired<bool> showAllViewContent{this, "showAllViewContent", Optional};
};

} // namespace escape
