/*
 * Builds the drawable objects of the level's current view, pairing each placement with the level's
 * model of the same id, and finds which of them lie under a point. The lists keep the order of the
 * placements, and byDepth merges them into one order by depth. The searches by point look at items
 * only, not at labels or animations.
 */
#include "escape/views/mediators/game/SceneObjects.h"

namespace escape {
namespace {

Class classDrawing(const IItemViewModelImmutable& placement) {
    const auto& name = placement.qualifiedUIClass();
    return name ? ClassRegistry::instance().lookUp(*name).type : classOf<IItemUI>;
}

// A duplicate only pictures an item that lives in another view, and takes no touches, so nothing lands on it.
bool takesDropAt(const IItemUI& ui, Point point) {
    // The bounds are measured in the space of the stage's root, so the point must be given in that
    // space too.
    return ui.enabled() && ui.visible() && !ui.viewModel()->isDuplicate() &&
           ui.assets()->getBounds(runtime().stage().root()).contains(point);
}

// A lock that still waits for a thing takes what is dropped there on its own screen, and says what it wants.
bool opensLockWithoutUseFor(const IItemModelImmutable& item, const std::string& draggedId,
                            const ILevelModelImmutable& level) {
    const auto id = item.miniGameOnTouch();
    if (!id)
        return false;
    const auto lock = level.getMiniGameByIdImmutable(*id);
    const auto& wanted = lock ? lock->unlockWithItemIdList() : std::nullopt;
    const auto isAwaited = [&](const std::string& thing) {
        const auto awaited = level.getItemByIdImmutable(thing);
        return thing == draggedId || (awaited && !awaited->consumed());
    };
    // Take a lock that wants "key" and "fuse". Dragging "key" gives false, even if it was consumed
    // before. Dragging "coin" gives false while either wanted thing is unconsumed, and true once
    // both are consumed. A lock without a list gives true, and an id that the level does not know
    // counts as not awaited.
    return !wanted || ranges::none_of(*wanted, isAwaited);
}

bool actsOnAnyTap(const IItemModelImmutable& item, const std::string& draggedId, const ILevelModelImmutable& level) {
    return item.onTouchRedirectsToLocation() || item.onTouchChangesState() || item.onTouchCollectsItem() ||
           opensLockWithoutUseFor(item, draggedId, level);
}

} // namespace

SceneObjects SceneObjects::build(const ILevelModelImmutable& level, IAppFactoryImmutable& uiFactory) {
    const auto view = level.currentLocationImmutable()->currentViewImmutable();
    SceneObjects objects;
    for (const auto& placement : view->labelItemListImmutable()) {
        const List models{placement, level.getLabelItemByIdImmutable(placement->id())};
        objects.labelUIList.push_back(uiFactory.getInstance<ILabelItemUI>(models));
    }
    for (const auto& placement : view->itemListImmutable()) {
        const List models{placement, level.getItemByIdImmutable(placement->id())};
        objects.itemUIList.push_back(fromValue<IItemUI>(uiFactory.getInstance(classDrawing(*placement), models)));
    }
    for (const auto& placement : view->animItemListImmutable()) {
        const List models{placement, level.getAnimItemByIdImmutable(placement->id())};
        objects.animUIList.push_back(uiFactory.getInstance<IAnimItemUI>(models));
    }
    return objects;
}

RefList<ILevelObjectUI> SceneObjects::byDepth() const {
    RefList<ILevelObjectUI> all(labelUIList.begin(), labelUIList.end());
    all.insert(all.end(), itemUIList.begin(), itemUIList.end());
    all.insert(all.end(), animUIList.begin(), animUIList.end());
    // The sort is stable, so at equal depth the labels stay below the items, and the items below
    // the animations.
    ranges::stable_sort(all, {}, [](const auto& ui) { return ui->depth(); });
    return all;
}

RefList<IItemModelImmutable> SceneObjects::dropTargetsAt(Point point, const std::string& draggedId,
                                                         const ILevelModelImmutable& level) const {
    RefList<IItemModelImmutable> targets;
    // Walks from the end of the list. With overlap items A and B met before ordinary C, the result
    // is A and B, and C only ends the walk. If C is met first, it is the sole target or, when it
    // would act on any tap and has no use for the dragged thing, there is none; items further down
    // are not reached.
    for (auto ui = itemUIList.rbegin(); ui != itemUIList.rend(); ++ui) {
        if (!takesDropAt(**ui, point))
            continue;
        const auto& item = (*ui)->itemLogicModel();
        const bool isOrdinary = !(*ui)->itemViewModel()->listenOverlapClick();
        if (!isOrdinary || (targets.empty() && (!actsOnAnyTap(*item, draggedId, level) || item->isUsedWith(draggedId))))
            targets.push_back(item);
        if (isOrdinary)
            break;
    }
    return targets;
}

bool SceneObjects::hasItemAt(Point point) const {
    return ranges::any_of(itemUIList, [point](const auto& ui) { return takesDropAt(*ui, point); });
}

void SceneObjects::dispose() {
    // The lists are emptied before anything is disposed, so a second call finds nothing to do. An
    // object may already have been disposed elsewhere, hence the check.
    for (const auto& ui : std::exchange(*this, {}).byDepth())
        if (!ui->isDisposed())
            ui->dispose();
}

} // namespace escape
