/// A small level of plain shapes, with one of everything that a scene can hold.
#pragma once

#include "escape/models/appState/AppModel.h"
#include "escape/models/level/ILevelModel.h"
#include "game/GameTest.h"

namespace escape {

class SceneTest : public support::GameTest {
protected:
    SceneTest() {
        useAssets("escape/fixtures/props");
        configure("engineFactory", "Boolean$doNotShowFirstTimeHintPopup", true);
    }

    void enterHall() {
        startLevel("level_0");
        run("wait for item lamp\nwait 0.5");
    }

    void goRight() { run("tap layer rightBtn\nwait 1"); }

    Ref<IItemModel> item(const std::string& id) const { return find<ILevelModel>()->getItemById(id); }
    int stateOf(const std::string& id) const { return item(id)->currentState(); }
    bool isLocked() const { return find<IAppModel>("main")->locked(); }

    /// Where a point of the level's art shows in the window, beside the inventory column.
    static Point onScene(double x, double y) { return Point{x, y} * (1720 / 1920.0) + Point{0, 56}; }
    Color sceneColor(double x, double y) {
        const Point point = onScene(x, y);
        return pixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

} // namespace escape
