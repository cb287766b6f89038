/*
 * Follows things from the scene into the inventory column and back: selecting, dragging,
 * combining, scrolling, looking at them close up and using them in a guided walkthrough. Each test
 * starts in the hall through enterHall, acts by script and then reads the item models, whose state
 * numbers reveal which items reacted. Layout tests repeat the same steps in several window sizes
 * and compare bounds taken in one common coordinate space.
 */
#include "escape/views/SceneTest.h"

#include "escape/models/pause/PauseModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/views/Reach.h"
#include "escape/views/mediators/game/ControlsView.h"

namespace escape {
namespace {

using namespace support;
using InventoryTest = SceneTest;

TEST_F(InventoryTest, AThingIsUsedByTapsAndTheProgressShowsForAWhile) {
    enterHall();
    run("tap item key\nexpect no item key\ntap inventory key\ntap item chest\nexpect no inventory key");
    EXPECT_FALSE(item("chest")->locked());
    // The second consumption renews the reading: 0.9 s after it, 2.4 s after the first check, the
    // text is still there, and 2.1 s after it the text is gone.
    run("expect text %\nwait 1.5\ndo item_consume id:pebble_2\nwait 0.9\nexpect text %\nwait 1.2\nexpect no text %");
}

TEST_F(InventoryTest, ADropReachesOverlapItemsAndPlainOnesButPicksNothingUp) {
    enterHall();
    // A tap would pick the key up, but a drop on it leaves it in the scene and the pebble
    // selected.
    run("do item_collect id:pebble_2\ndrag inventory pebble_2 key\nexpect item key");
    EXPECT_TRUE(item("pebble_2")->selected());

    run("drag inventory pebble_2 poster");
    // The wall lies under the poster and hears the drop, while the poster's own state stays as it
    // was.
    EXPECT_EQ(stateOf("wall"), 1);
    EXPECT_EQ(stateOf("poster"), 0);

    run("tap item key\nwait 0.5\ndrag inventory key chest");
    EXPECT_FALSE(item("chest")->locked());
}

TEST_F(InventoryTest, ADragWhoseSelectionUsesTheThingUpDropsNothing) {
    enterHall();
    // Starting to drag pebble_1 selects it, and with the key already selected that uses the pebble
    // up. Nothing is left to drop, so the wedge must stay untouched, while the key remains usable.
    run("tap item key\ndo item_collect id:pebble_1\ntap inventory key\ndrag inventory pebble_1 wedge");
    EXPECT_TRUE(item("pebble_1")->consumed());
    EXPECT_EQ(stateOf("wedge"), 0);
    run("drag inventory key chest");
    EXPECT_FALSE(item("chest")->locked());
}

TEST_F(InventoryTest, AThingDraggedOntoAnotherIsTriedOnItAndSaysSoWhereItHasNoUse) {
    enterHall();
    // The thing dragged ends up selected, not the one it was dropped on. The refusal over pebble_2
    // consumes nothing, and the same key then uses up pebble_1.
    run("tap item key\ndo item_collect id:pebble_2\ndo item_collect id:pebble_1\ndrag cell key pebble_2");
    EXPECT_TRUE(item("key")->selected());
    EXPECT_FALSE(item("pebble_2")->selected());
    run("expect text I cannot use that here\ndrag cell key pebble_1");
    EXPECT_TRUE(item("pebble_1")->consumed());
}

TEST_F(InventoryTest, ALongColumnScrollsWithoutSelectingAndComesBackAfterARestart) {
    enterHall();
    run("tap item bag\nwait 0.5");
    // The bag fills the column beyond its visible part, so a tap on pebble_1 must fail until it
    // has been scrolled into view.
    EXPECT_THAT(errorOf([&] { run("tap inventory pebble_1"); }), HasSubstr("No touch can reach"));
    run("scroll inventory pebble_1");
    EXPECT_FALSE(find<ILevelModel>()->selectedItem());
    run("tap inventory pebble_1");
    EXPECT_TRUE(item("pebble_1")->selected());

    // No item is collected after this launch, so the pebbles expected below can come only from
    // saved progress.
    launchGame();
    enterHall();
    run("expect inventory pebble_1\nexpect inventory pebble_8");
}

TEST_F(InventoryTest, TheLastCellOfALongColumnStandsWholeAboveTheOrnamentAtItsFoot) {
    enterHall();
    run("tap item bag\nwait 1");
    for (const char* window : {"1920x1080", "2400x1080", "1280x720", "1024x768"}) {
        run(formatText("resize {}\nwait 0.5\nscroll inventory pebble_8\nwait 1", window));
        // Both bounds are taken relative to the root, so the cell's bottom and the ornament's top
        // can be compared whatever the window's scale.
        const auto inRoot = [&](const DisplayObject& object) { return object.getBounds(stage().root()); };
        const auto objects = visibleObjects();
        const auto ornament = ranges::find(objects, "bgCorner", &DisplayObject::name);
        ASSERT_NE(ornament, objects.end());
        EXPECT_LE(inRoot(*reach::inventoryCell("pebble_8")).bottom(), inRoot(**ornament).y) << window;
    }
}

TEST_F(InventoryTest, TheCloseUpShowsTheSelectedThingUntilATap) {
    enterHall();
    run("tap item key\nwait 4");
    // The key is carried but not yet selected, and the magnifier needs a selection.
    EXPECT_FALSE(touchPointOfLayer("zoomBtn"));
    run("tap inventory key\nwait 4\ntap layer zoomBtn\nwait 0.5\nexpect text Brass key");
    EXPECT_THAT(pixelAt(860, 430), isColor(0xFFCC00));
    run("tap 860 430\nexpect no text Brass key");
    // The back key closes it as a tap does, and pauses only once it is closed.
    run("tap layer zoomBtn\nexpect text Brass key\nkey escape\nwait 0.5\nexpect no text Brass key");
    EXPECT_FALSE(find<IPauseModel>()->paused());
    run("key escape\nwait 0.5");
    EXPECT_TRUE(find<IPauseModel>()->paused());
    // Ends the pause, so that the magnifier can be tapped again in the loop below.
    run("key escape\nwait 0.5");

    for (const char* window : {"1920x1080", "2400x1080", "1024x768"}) {
        run(formatText("resize {}\nwait 0.1\ntap layer zoomBtn\nexpect text Brass key", window));
        // Two units in from the top right corner, x 1918 on a stage 1920 wide, to show that the
        // close-up takes taps over its full width.
        tap({stage().stageWidth() - 2.0, 2});
        EXPECT_FALSE(seesText("Brass key")) << "a tap in the corner of " << window;
    }
}

TEST_F(InventoryTest, TheProgressReadingStandsUprightAndWholeInTheWindowClearOfTheArrows) {
    enterHall();
    run("tap item bag\nwait 1");
    const char* windows[] = {"1920x1080", "2400x1080", "1280x720", "1024x768"};
    for (int pebble = 1; pebble <= 8; ++pebble) {
        // Steps through the windows by remainder: pebble 1 gets 2400x1080 and pebble 4 gets
        // 1920x1080. Eight pebbles visit each window twice, with a different amount of progress
        // each time.
        const char* window = windows[pebble % 4];
        run(formatText("resize {}\nwait 0.5\ndo item_consume id:pebble_{}\nwait 0.5\nexpect text %", window, pebble));
        const auto objects = visibleObjects();
        // Empty when no such object is visible, so the arrows that this view does not offer are
        // skipped below.
        const auto named = [&](std::string_view name) {
            const auto found = ranges::find(objects, name, &DisplayObject::name);
            return found == objects.end() ? std::optional<Rectangle>() : (*found)->getBounds(stage());
        };
        const auto reading = named("lbl");
        ASSERT_TRUE(reading) << window;
        const Rectangle windowArea{0, 0, stage().stageWidth(), stage().stageHeight()};
        // A reading cut off by the window's edge loses size in the intersection: 40 high with 10
        // outside leaves 30, which is not equal.
        EXPECT_EQ(reading->intersected(windowArea).height, reading->height) << window << ", pebble " << pebble;
        EXPECT_EQ(reading->intersected(windowArea).width, reading->width) << window << ", pebble " << pebble;
        for (const char* arrow : {"rightBtn", "leftBtn", "backBtn"}) {
            if (const auto button = named(arrow)) {
                EXPECT_TRUE(reading->intersected(*button).isEmpty()) << arrow << " in " << window;
            }
        }

        const auto& label = **ranges::find(objects, "lbl", &DisplayObject::name);
        const Matrix toStage = label.transformTo(stage());
        // Equal scales on both axes rule out a mirrored or stretched label; one flipped vertically
        // would give, say, 0.9 and -0.9.
        EXPECT_NEAR(toStage.a, toStage.d, 1e-6) << window;
    }
}

TEST_F(InventoryTest, TheMagnifierStepsAsideWhileThePlaceThatAThingZoomsToIsShown) {
    enterHall();
    // For this pebble the magnifier leads to the cellar instead of a picture. The pebble stays
    // selected there, so the button's absence comes from the place and not from a lost selection.
    run("do item_collect id:pebble_2\nwait 1\ntap inventory pebble_2\nwait 0.5\ntap layer zoomBtn\nwait 1.5");
    EXPECT_EQ(find<ILevelModel>()->currentLocation()->id(), "cellar");
    EXPECT_TRUE(item("pebble_2")->selected());
    EXPECT_FALSE(touchPointOfLayer("zoomBtn"));

    run("tap layer backBtn\nwait 1.5");
    EXPECT_EQ(find<ILevelModel>()->currentLocation()->id(), "hall");
    EXPECT_TRUE(touchPointOfLayer("zoomBtn"));
}

TEST_F(InventoryTest, ACloseUpWithoutAPictureShowsItsCaption) {
    removeAppFile("levels/level_0/images/itemsInfo");
    enterHall();
    run("do item_collect id:key\nwait 4\ndo item_info_change id:key\nexpect text Brass key");
}

TEST_F(InventoryTest, AGuidedWalkthroughIsFollowedByDraggingAndLeavesTheControlsWorking) {
    enterHall();
    run("do scenario_playback_start id:tour\nwait 2");
    ASSERT_TRUE(find<IScenarioPlayerModel>()->playing());
    EXPECT_FALSE(touchPointOfLayer("rightBtn"));
    // The player has to carry out the tour's steps in this order; the waits leave room for it to
    // move on between them.
    run("tap item key\nwait 1\ndrag inventory key chest\nwait 1\ntap item to_cellar\nwait 2\ntap layer backBtn\nwait "
        "4");
    EXPECT_FALSE(find<IScenarioPlayerModel>()->playing());
    EXPECT_FALSE(item("chest")->locked());
    EXPECT_TRUE(touchPointOfLayer("rightBtn"));
}

TEST_F(InventoryTest, AWalkthroughThatStopsDuringALockHandsTheControlsBackAfterIt) {
    enterHall();
    const auto player = find<IScenarioPlayerModel>();
    run("do scenario_playback_start id:tour\nwait 2");
    // The controls are already untouchable and the game locked when playback stops, so handing
    // them back has to wait until the lock is lifted. Stopping before the lock would not exercise
    // that order.
    find<IControlsView>()->setTouchable(false);
    run("do app_lock value:true");
    player->stopPlayback();
    run("do app_lock value:false\nwait 2");
    EXPECT_TRUE(touchPointOfLayer("rightBtn"));
}

} // namespace
} // namespace escape
