/// Where a touch would reach the things of a level by their ids: an item of the scene, or a carried thing's cell.
/// Points are window pixels.
#pragma once

#include "escape/Prelude.h"

#include <optional>
#include <string>

namespace escape::reach {

std::optional<Point> itemPoint(const std::string& id);

/// The cell of a carried thing in the inventory column, in view or not; none when the column does not hold it.
Ref<DisplayObject> inventoryCell(const std::string& id);

} // namespace escape::reach
