#include "escape/views/ui/background/BackgroundContainerUI.h"

namespace escape {

void BackgroundContainerUI::updateScreenSize() {
    if (*showAllViewContent)
        screenSize = {0, 0, freeWidth(), stageHeight()};
    else
        GameConstantSizeUIContainer::updateScreenSize();
}

void BackgroundContainerUI::updatePosition() {
    if (!*showAllViewContent && boundsSize.width < freeWidth())
        boundsSize.x = (freeWidth() - boundsSize.width) / 2;
    GameConstantSizeUIContainer::updatePosition();

    // The content is no measure here: it grows with the zoom, and an object may reach past the edge.
    setScaleX(std::round(boundsSize.width) / constantSize->value.width);
    setScaleY(std::round(boundsSize.height) / constantSize->value.height);
}

} // namespace escape
