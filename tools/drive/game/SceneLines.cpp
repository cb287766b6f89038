/// Script lines that touch the things of a level by their ids.
#include "drive/game/GameLines.h"

#include "escape/views/ui/inventory/InventoryItemUI.h"
#include "escape/views/ui/levelObjects/ItemUI.h"
#include "platform/input/TouchRouter.h"

namespace drive {
namespace {

constexpr double glideSeconds = 0.4;

Point centreInWindow(const DisplayObject& object) {
    return runtime().stage().stageToWindow().apply(object.globalBounds().center());
}

/// An overlap item also hears a touch that lands on another object of its scene.
std::optional<Point> overlapPointOf(const Robot& robot, const std::string& id) {
    for (const auto& zone : robot.layersNamed(ItemUI::zoneName(id, true))) {
        const auto item = zone->parent();
        const Point centre = centreInWindow(*zone);
        if (item->touchable() && item->parent()->contains(*runtime().touches().targetAt(centre)))
            return robot.touchPointOf(*zone).value_or(centre);
    }
    return std::nullopt;
}

std::optional<Point> findItem(const Robot& robot, const std::string& id) {
    const auto point = robot.touchPointOfLayer(ItemUI::zoneName(id, false));
    return point ? point : overlapPointOf(robot, id);
}

Point itemPoint(const Robot& robot, const std::string& id) {
    if (const auto point = findItem(robot, id))
        return *point;
    throw Error("No touch can reach the item {}", id);
}

Ref<DisplayObject> findCell(const Robot& robot, const std::string& id) {
    const auto cells = robot.layersNamed(InventoryItemUI::cellName(id));
    return cells.empty() ? nullptr : cells.front();
}

Ref<DisplayObject> cellOf(const Robot& robot, const std::string& id) {
    if (const auto cell = findCell(robot, id))
        return cell;
    throw Error("The inventory does not show {}", id);
}

Point cellPoint(const Robot& robot, const std::string& id) {
    if (const auto point = robot.touchPointOf(*cellOf(robot, id)))
        return *point;
    throw Error("No touch can reach the cell of {}", id);
}

/// Straight out of the column first, which a slanting start would scroll.
void dragOntoItem(Robot& robot, const Arguments& arguments) {
    const Point cell = cellPoint(robot, arguments.word(0));
    const Point target = itemPoint(robot, arguments.word(1));
    robot.press(cell);
    robot.runFrames();
    robot.moveTo({cell.x / 2, cell.y});
    robot.moveTo(target);
    robot.release();
}

void scrollToCell(Robot& robot, const Arguments& arguments) {
    const auto cell = cellOf(robot, arguments.text());
    const double height = runtime().stage().viewport().height;
    const double stroke = height / 3;
    for (double before = NaN; centreInWindow(*cell).y != before;) {
        const Point centre = centreInWindow(*cell);
        if (centre.y > height * 0.05 && centre.y < height * 0.95)
            return;
        before = centre.y;
        const Point middle{centre.x, height / 2};
        robot.drag(middle, middle + Point{0, centre.y < middle.y ? stroke : -stroke});
        robot.wait(glideSeconds);
    }
    throw Error("The inventory does not scroll");
}

void waitForItem(Robot& robot, const Arguments& arguments) {
    robot.waitUntil([&] { return findItem(robot, arguments.text()).has_value(); }, patienceSeconds);
    itemPoint(robot, arguments.text());
}

void expectNoItem(Robot& robot, const Arguments& arguments) {
    if (findItem(robot, arguments.text()))
        throw Error("A touch can reach the item");
}

void expectNoCell(Robot& robot, const Arguments& arguments) {
    if (findCell(robot, arguments.text()))
        throw Error("The inventory shows it");
}

} // namespace

void addSceneLines(Driver& driver) {
    using With = const Arguments&;
    driver.addLines({
        {"tap item", "ID", [](Robot& robot, With with) { robot.tap(itemPoint(robot, with.text())); }},
        {"tap inventory", "ID", [](Robot& robot, With with) { robot.tap(cellPoint(robot, with.text())); }},
        {"drag inventory", "ID ITEM", dragOntoItem},
        {"scroll inventory", "ID", scrollToCell},
        {"wait for item", "ID", waitForItem},
        {"expect item", "ID", [](Robot& robot, With with) { itemPoint(robot, with.text()); }},
        {"expect no item", "ID", expectNoItem},
        {"expect inventory", "ID", [](Robot& robot, With with) { cellOf(robot, with.text()); }},
        {"expect no inventory", "ID", expectNoCell},
    });
}

} // namespace drive
