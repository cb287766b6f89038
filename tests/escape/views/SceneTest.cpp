/*
 * Checks how a level's scene is drawn and how it answers: touch zones, placements, labels,
 * backgrounds, arrows, movies and videos. Several items serve as counters, their state number
 * rising each time an action reaches them, so an exact value proves both that something happened
 * and that it did not happen twice. Colours are sampled in the coordinates of the level's art,
 * which onScene maps to the window. goRight leads from the hall to the view with the movies.
 */
#include "escape/views/SceneTest.h"

namespace escape {
namespace {

using namespace support;

TEST_F(SceneTest, ItemsAnswerTouchesInsideTheirZones) {
    enterHall();
    run("tap item bell");
    EXPECT_EQ(stateOf("bell"), 3) << "down, up and click";
    // The finger goes down on the bell and is released 200 units lower, which adds two to the 3
    // reached by the tap.
    drag(onScene(950, 250), onScene(950, 450));
    EXPECT_EQ(stateOf("bell"), 5) << "a finger that slides off does not click";

    tap(onScene(1280, 380));
    EXPECT_EQ(stateOf("wedge"), 0) << "inside the polygon's bounds only";
    tap(onScene(1130, 230));
    EXPECT_EQ(stateOf("wedge"), 1);

    run("do item_untouchable id:wedge\nexpect no item wedge");
}

TEST_F(SceneTest, EveryPlacementFollowsItsItemAndMovementsGoByParity) {
    enterHall();
    run("do item_unlock id:chest");
    EXPECT_THAT(sceneColor(700, 250), isColor(0x00CC00));
    EXPECT_THAT(sceneColor(650, 390), isColor(0x00CC00)) << "the duplicate";

    run("tap item rug\nwait 0.5");
    EXPECT_THAT(sceneColor(800, 550), isColor(0xFF00FF));
    // Leaving the view and returning rebuilds it, so the rug's pose must come from the item and
    // not from the old picture. The next tap then moves it back from x 800 to 500.
    goRight();
    run("tap layer leftBtn\nwait 1");
    EXPECT_THAT(sceneColor(800, 550), isColor(0xFF00FF)) << "a view built anew shows the pose that was reached";
    run("tap item rug\nwait 0.5");
    EXPECT_THAT(sceneColor(500, 550), isColor(0xFF00FF));
}

TEST_F(SceneTest, AnOverlapItemHearsTapsOnWhatCoversItButOnlyOnTheScene) {
    enterHall();
    run("resize 1280x900\ntap item poster");
    EXPECT_EQ(stateOf("poster"), 1);
    EXPECT_EQ(stateOf("wall"), 1) << "measured after the resize";

    // Changing the item's info opens the close-up over the scene, and the tap below is spent on
    // closing it.
    run("resize 1920x1080\ndo item_collect id:key\ndo item_info_change id:key");
    tap(onScene(1150, 600));
    EXPECT_EQ(stateOf("wall"), 1) << "that tap closed the close-up";

    run("do item_disable id:wall\nwait 1");
    tap(onScene(1150, 600));
    EXPECT_EQ(stateOf("wall"), 1);
}

TEST_F(SceneTest, LabelsAndTheTimerShowTheirTextsAndBackgroundsSwitchAtOnce) {
    enterHall();
    run("expect text Mind the step\ndo locale_change\nexpect text Осторожно, ступенька");
    // The clock starts at 65 s, and 7 s later 58 are left. Expecting only the beginning, "00 5",
    // accepts 50 to 59 and so leaves some slack in timing.
    run("do item_enable id:clock\nexpect text 01 05\nwait 7\nexpect text 00 5");

    EXPECT_THAT(sceneColor(200, 900), isColor(0x204060));
    run("tap item lamp\nexpect no text Осторожно");
    EXPECT_THAT(sceneColor(200, 900), isColor(0x604020));
}

TEST_F(SceneTest, OnlyTheButtonsThatLeadSomewhereAreOffered) {
    // Joins the names of the arrows that a touch can reach, so one comparison checks those present
    // and those absent together; an empty string means none.
    const auto offered = [this] {
        std::string names;
        for (const char* name : {"leftBtn", "rightBtn", "backBtn"})
            names += touchPointOfLayer(name) ? name : "";
        return names;
    };
    enterHall();
    EXPECT_EQ(offered(), "rightBtn");
    goRight();
    EXPECT_EQ(offered(), "leftBtn");
    run("tap layer leftBtn\nwait for item to_cellar\ntap item to_cellar\nwait for item barrel");
    EXPECT_EQ(offered(), "backBtn");
    run("tap layer backBtn\nwait for item key\ndo show_gui show:false");
    EXPECT_EQ(offered(), "");
}

TEST_F(SceneTest, AViewWhoseBackgroundIsMissingIsStillUncovered) {
    removeAppFile("levels/level_0/images/cellar_0.jpg");
    enterHall();
    // The barrel can be reached only if the view is uncovered even though its picture failed to
    // load; the log must still name the file.
    run("tap item to_cellar\nwait for item barrel");
    EXPECT_THAT(logLines(), Contains(HasSubstr("cellar_0.jpg")));
}

TEST_F(SceneTest, AMovieLocksTheGameAndRunsEachFrameActionOnce) {
    enterHall();
    goRight();
    run("tap item lever\nwait 0.5");
    EXPECT_TRUE(isLocked());
    EXPECT_EQ(stateOf("cog"), 2);
    EXPECT_FALSE(touchPointOfLayer("leftBtn"));

    runtime().frameClock().advanceTime(2); // a stall, which takes the movie past frame 29 in one step
    // One frame action was still outstanding, so cog goes from 2 to 3 and the ending counts once,
    // although a single step skipped many frames.
    EXPECT_EQ(stateOf("cog"), 3);
    EXPECT_EQ(stateOf("endings"), 1);
    EXPECT_FALSE(isLocked());
    EXPECT_TRUE(touchPointOfLayer("leftBtn"));
}

TEST_F(SceneTest, LeavingALockingMovieReleasesTheLock) {
    enterHall();
    goRight();
    // The key can be picked up only if the lock taken by the movie went away with its view.
    run("tap item lever\ndo view_goto_prev\nwait for item key\ntap item key\nexpect inventory key");
}

TEST_F(SceneTest, AVideoFillsTheSceneAndCompletes) {
    enterHall();
    goRight();
    run("do anim_item_play id:film\nwait 0.25");
    EXPECT_TRUE(isLocked());
    EXPECT_THAT(sceneColor(1800, 1000), isColor(0xE00000, 16));
    run("wait 1");
    EXPECT_EQ(stateOf("endings"), 1);
    EXPECT_FALSE(isLocked());
    // The view's own colour is back at the same point, so the finished film no longer covers it.
    EXPECT_THAT(sceneColor(1800, 1000), isColor(0x406020));
}

TEST_F(SceneTest, ALoopingVideoWithoutAFileIsAskedForOnce) {
    enterHall();
    goRight();
    run("do anim_item_play id:static\nwait 2");
    // Two seconds give the loop time to repeat, yet the missing file may be reported only once.
    EXPECT_EQ(ranges::count(logLines(), "Stream not found"), 1);
}

TEST_F(SceneTest, TheLevelCompleteScreenShowsTheSceneAsThePlayerLeftIt) {
    enterHall();
    // Searches the entire picture and stops at the first match, because the scene's place and
    // scale on the lobby's screen are not known here.
    const auto shows = [](const Bitmap& shot, Color colour) {
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (testing::Value(colorAt(shot, x, y), isColor(colour, 8)))
                    return true;
        return false;
    };
    constexpr Color openChest = 0x00CC00;
    constexpr Color hallWall = 0x204060;
    // Makes sure that the colour is absent beforehand; otherwise finding it at the end would prove
    // nothing.
    ASSERT_FALSE(shows(screenshot(), openChest));
    run("do item_unlock id:chest\ndo level_current_complete time:1000\nwait lobby\nwait 2\nexpect text 00:00:01");
    const Bitmap shot = screenshot();
    EXPECT_TRUE(shows(shot, hallWall)) << "the scene, in place of the level's own picture";
    EXPECT_TRUE(shows(shot, openChest)) << "in the state that the player left";
}

// The parameter is the answer to the permission request, and the film must finish in the same way
// for both.
class NativeVideoTest : public SceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(NativeVideoTest, EndsOnceWhateverThePermission) {
    options.platform = PlatformKind::Android;
    enterHall();
    goRight();
    run(formatText("service permissions {}\ndo anim_item_play id:film\nwait 5", GetParam()));
    EXPECT_FALSE(isLocked());
    // Coming back to the foreground must not report the end of the film a second time.
    run("background\nforeground");
    EXPECT_EQ(stateOf("endings"), 1);
}

INSTANTIATE_TEST_SUITE_P(Android, NativeVideoTest, testing::Values("granted", "denied"));

} // namespace
} // namespace escape
