/*
 * Finds touch points by looking up named layers on the stage. An item's ordinary zone is tried
 * first, and its overlap zone only when that gives no point.
 */
#include "escape/views/Reach.h"

#include "escape/views/ui/inventory/InventoryItemUI.h"
#include "escape/views/ui/levelObjects/ItemUI.h"
#include "platform/Runtime.h"
#include "platform/input/Sight.h"
#include "platform/input/TouchRouter.h"

namespace escape::reach {
namespace {

// The bounds are in stage coordinates, so the centre is converted to window pixels.
Point centreInWindow(const DisplayObject& object) {
    return runtime().stage().stageToWindow().apply(object.globalBounds().center());
}

/// An overlap item also hears a touch that lands on another object of its scene.
std::optional<Point> overlapPointOf(const std::string& id) {
    for (const auto& zone : sight::layersNamed(ItemUI::zoneName(id, true))) {
        const auto item = zone->parent();
        const Point centre = centreInWindow(*zone);
        // The touch target need not be the item itself: it is enough that both have the same
        // parent above them.
        if (item->touchable() && item->parent()->contains(*runtime().touches().targetAt(centre)))
            return sight::touchPointOf(*zone).value_or(centre);
    }
    return std::nullopt;
}

} // namespace

std::optional<Point> itemPoint(const std::string& id) {
    const auto point = sight::touchPointOfLayer(ItemUI::zoneName(id, false));
    return point ? point : overlapPointOf(id);
}

Ref<DisplayObject> inventoryCell(const std::string& id) {
    // Should several cells have the name, the first is taken.
    const auto cells = sight::layersNamed(InventoryItemUI::cellName(id));
    return cells.empty() ? nullptr : cells.front();
}

} // namespace escape::reach
