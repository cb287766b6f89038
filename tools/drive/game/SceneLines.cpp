/// Script lines that touch the things of a level by their ids.
#include "drive/game/GameLines.h"

#include "escape/views/Reach.h"

namespace drive {
namespace {

// Time for the column to come to rest after a stroke, before its position is compared.
constexpr double glideSeconds = 0.4;

Point centreInWindow(const DisplayObject& object) {
    return runtime().stage().stageToWindow().apply(object.globalBounds().center());
}

// Throws instead of returning nothing, which is what makes a script line fail. Some lines call it
// for that alone and drop the point.
Point itemPoint(const std::string& id) {
    if (const auto point = escape::reach::itemPoint(id))
        return *point;
    throw Error("No touch can reach the item {}", id);
}

// Asks only that the cell exists, not that a touch can reach it. scrollToCell needs this weaker
// demand, since its cell may still be out of view.
Ref<DisplayObject> cellOf(const std::string& id) {
    if (const auto cell = escape::reach::inventoryCell(id))
        return cell;
    throw Error("The inventory does not show {}", id);
}

Point cellPoint(const Robot& robot, const std::string& id) {
    if (const auto point = robot.touchPointOf(*cellOf(id)))
        return *point;
    throw Error("No touch can reach the cell of {}", id);
}

/// Straight out of the column first, which a slanting start would scroll.
void dragOntoItem(Robot& robot, const Arguments& arguments) {
    // Both points are found before the press, so a missing item or cell throws while no finger is
    // down.
    const Point cell = cellPoint(robot, arguments.word(0));
    const Point target = itemPoint(arguments.word(1));
    robot.press(cell);
    robot.runFrames();
    // Halfway to the window's left edge at the same height: from a cell at 1200, 300 the finger
    // goes to 600, 300, and only then to the item.
    robot.moveTo({cell.x / 2, cell.y});
    robot.moveTo(target);
    robot.release();
}

/// Along the column, as a finger that takes one thing to another would go.
void dragOntoCell(Robot& robot, const Arguments& arguments) {
    const Point from = cellPoint(robot, arguments.word(0));
    const Point to = cellPoint(robot, arguments.word(1));
    robot.press(from);
    robot.runFrames();
    // A stop halfway makes the drag two moves: from 1200, 200 to 1200, 500 it passes 1200, 350.
    robot.moveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    robot.moveTo(to);
    robot.release();
}

void scrollToCell(Robot& robot, const Arguments& arguments) {
    const auto cell = cellOf(arguments.text());
    const double height = runtime().stage().viewport().height;
    const double stroke = height / 3;
    // NaN differs from every number, so the first round always runs. Later the loop ends when a
    // stroke has left the cell exactly where it was, which means the column can go no further.
    for (double before = NaN; centreInWindow(*cell).y != before;) {
        const Point centre = centreInWindow(*cell);
        // The centre must lie clear of the outer twentieths: with a height of 720, between 36 and
        // 684.
        if (centre.y > height * 0.05 && centre.y < height * 0.95)
            return;
        before = centre.y;
        const Point middle{centre.x, height / 2};
        // The column follows the finger, so a cell below the middle needs an upward stroke. With a
        // height of 720 and a cell at 900, the finger goes from 360 to 120.
        robot.drag(middle, middle + Point{0, centre.y < middle.y ? stroke : -stroke});
        robot.wait(glideSeconds);
    }
    throw Error("The inventory does not scroll");
}

void waitForItem(Robot& robot, const Arguments& arguments) {
    robot.waitUntil([&] { return escape::reach::itemPoint(arguments.text()).has_value(); }, patienceSeconds);
    // Asked once more for its throw, so that the line cannot pass while the item is out of reach.
    itemPoint(arguments.text());
}

void expectNoItem(Robot&, const Arguments& arguments) {
    if (escape::reach::itemPoint(arguments.text()))
        throw Error("A touch can reach the item");
}

void expectNoCell(Robot&, const Arguments& arguments) {
    if (escape::reach::inventoryCell(arguments.text()))
        throw Error("The inventory shows it");
}

} // namespace

void addSceneLines(Driver& driver) {
    using With = const Arguments&;
    // Player performs "tap item" and "tap inventory" by these names, so a new name here must be
    // followed there. Lines that only look something up are expectations: they pass unless the
    // lookup throws.
    driver.addLines({
        {"tap item", "ID", [](Robot& robot, With with) { robot.tap(itemPoint(with.text())); }},
        {"tap inventory", "ID", [](Robot& robot, With with) { robot.tap(cellPoint(robot, with.text())); }},
        {"drag inventory", "ID ITEM", dragOntoItem},
        {"drag cell", "ID ONTO", dragOntoCell},
        {"scroll inventory", "ID", scrollToCell},
        {"wait for item", "ID", waitForItem},
        {"expect item", "ID", [](Robot&, With with) { itemPoint(with.text()); }},
        {"expect no item", "ID", expectNoItem},
        {"expect inventory", "ID", [](Robot&, With with) { cellOf(with.text()); }},
        {"expect no inventory", "ID", expectNoCell},
    });
}

} // namespace drive
