/// A mini-game's container: it fits the design rectangle beside the inventory column, or into the whole screen.
#pragma once

#include "escape/views/ui/common/GameConstantSizeUIContainer.h"

namespace escape {

class MiniGameContainerUI : public GameConstantSizeUIContainer {
public:
    /// Takes effect at the next layout.
    MiniGameContainerUI& setFullScreen(bool value) {
        fullScreen = value;
        return *this;
    }

protected:
    void updateScreenSize() override {
        screenSize = {0, 0, stageWidth() - (fullScreen ? 0 : *paddingRight), stageHeight()};
    }

private:
    Autowired<int> paddingRight{this, "paddingRight"};
    bool fullScreen = false;
};

} // namespace escape
