/*
 * Lays tiles one after another in itemContainer, inside a container that stands beside the
 * placeholder rather than under it. nextPosition_ holds where the next tile goes, so removing a
 * tile resets it and places the rest again. The placeholder supplies the position, the visible
 * area and the touch area, so setAssets() must come before update().
 */
#include "devkit/ui/containers/TilePaneUI.h"

namespace devkit {

IUIClip& TilePaneUI::setAssets(Ref<DisplayObject> placeholder) {
    const auto parent = placeholder->parent();
    if (!parent)
        throw Error("The placeholder '{}' of a tile pane has no parent", placeholder->name());
    placeholder->setAlpha(0);
    container->addChild(itemContainer);
    container->setPosition(placeholder->x(), placeholder->y());
    // The placeholder goes to the top first, so that no sibling comes between it and the
    // container.
    parent->setChildIndex(placeholder, parent->numChildren() - 1);
    parent->addChild(container);
    return UIClip::setAssets(std::move(placeholder));
}

ITilePaneUI& TilePaneUI::removeAll(bool dispose) {
    // The list is emptied before the tiles leave, so code run by their removal finds no tiles in
    // it.
    for (const auto& tile : std::exchange(allItems, {}))
        itemContainer->removeChild(tile, dispose);
    nextPosition_ = 0;
    return *this;
}

ITilePaneUI& TilePaneUI::addItem(Ref<DisplayObject> tile, double constrainTileSizeFactor) {
    itemContainer->addChild(tile);
    allItems.push_back(tile);
    place(*tile, constrainTileSizeFactor);
    return *this;
}

ITilePaneUI& TilePaneUI::removeItem(Ref<DisplayObject> tile, bool dispose) {
    if (std::erase(allItems, tile) == 0)
        return *this;
    itemContainer->removeChild(tile, dispose);
    nextPosition_ = 0;
    for (const auto& remaining : allItems)
        place(*remaining, 1);
    return *this;
}

void TilePaneUI::dispose() {
    allItems.clear();
    // The container is the placeholder's sibling, not its child, so it has to be taken out on its
    // own.
    container->removeFromParent(true);
    UIClip::dispose();
}

void TilePaneUI::onStageResize() {
    UIClip::onStageResize();
    visibleRect = assets()->getBounds(*container);
    if (config.useMask)
        maskTo(*visibleRect);
}

Rectangle TilePaneUI::touchableRect() const {
    return assets()->stage() ? assets()->getBounds(runtime().stage().root()) : Rectangle();
}

void TilePaneUI::place(DisplayObject& tile, double factor) {
    tile.setPosition(isVertical() ? 0 : nextPosition_, isVertical() ? nextPosition_ : 0);
    const int gap = isVertical() ? config.verticalGap : config.horizontalGap;
    // A fixed step of 80 with factor 1.5 advances by 120 and ignores the gap. Otherwise a tile of
    // 50.6 with gap 5 advances from 0 to 55, as the fraction is dropped.
    const double step =
        config.constrainTileSize > 0 ? config.constrainTileSize * factor : lengthOf(tile.bounds()) + gap;
    nextPosition_ = static_cast<int>(nextPosition_ + step);
}

void TilePaneUI::maskTo(const Rectangle& area) {
    if (!container->mask())
        container->setMask(make<Quad>(1, 1));
    DisplayObject& maskQuad = *container->mask();
    maskQuad.setPosition(area.x, area.y);
    maskQuad.setWidth(area.width);
    maskQuad.setHeight(area.height);
}

} // namespace devkit
