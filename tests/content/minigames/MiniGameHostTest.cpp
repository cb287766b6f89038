/*
 * Plays lock mini-games in a running game and checks both what is on screen and what the level's
 * models record. A test sets its options and files first, then opens a lock through the fixture,
 * works it with script lines or raw presses, and reads layers, pixels and models for the result.
 * Progress is stored between starts of the game, which is how kills, restarts and returns are
 * tried.
 */
#include "content/minigames/LockTest.h"
#include "escape/models/resources/IResourceModels.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/state/StateModel.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {
namespace {

using namespace escape;
using namespace support;

class MiniGameHost : public LockTest {
protected:
    // moreKeys goes straight after the correctValue pair, so a non-empty one has to begin with a
    // comma. The fourth entry alone is not zero, and "set layers digit_ 4 2" solves the lock in
    // one step.
    void openTable(const std::string& moreKeys = {}) {
        open("tumblers", "BigTableLockUI", R"("correctValue": "0, 0,0,2")" + moreKeys);
    }

    // The first and the last of the twelve entries are 1, so the lock opens once digit_0 and
    // digit_11 are set, but not before it has been given the part.
    void openToolbox() {
        open("toolbox", "ToolboxLockUI", R"("correctValue": "1,0,0,0,0,0,0,0,0,0,0,1", "unlockWith": ["part"])");
    }
};

TEST_F(MiniGameHost, ASolvedLockBlocksItselfForTwoSecondsThenClosesAndActs) {
    openTable();
    EXPECT_THAT(pixelAt(860, 800), isColor(0x808080));
    EXPECT_FALSE(shows("exitBtn"));

    // The empty progress arrives after the lock is solved and within the delay, and must not call
    // the completion off. The checks after 1.8 and 2.8 seconds stand on either side of the two
    // seconds.
    run("set layers digit_ 4 2\nexpect sound safe_open\ndo minigame_current_set_progress json:{}\nwait 1.8");
    EXPECT_THAT(pixelAt(860, 800), isColor(0x606060));
    EXPECT_FALSE(canTouch("digit_1"));
    EXPECT_FALSE(canTouch("miniGameExitButton"));
    EXPECT_FALSE(lock()->isCompleted());

    wait(1);
    EXPECT_TRUE(lock()->isCompleted());
    EXPECT_TRUE(isUnlocked("door"));
    EXPECT_FALSE(shows("digit_1"));
    run("expect item door");
}

TEST_F(MiniGameHost, ALockWhoseGuardsDoNotHoldStaysOpenAndSoundsFollowTheSettings) {
    // The part is never used here, so the guard fails although the digits are right. The three
    // seconds waited below outlast the closing delay, so a late opening would be noticed.
    openTable(R"(, "completeGuards": [{"consumedItems": ["part"]}])");
    run("do sfx_change\nset layers digit_ 4 2\nexpect no sound safe_open\nwait 3");
    EXPECT_FALSE(isOpening());
    leave();
    EXPECT_FALSE(isUnlocked("door"));
    EXPECT_FALSE(level()->currentMiniGame());
}

/// Whether the game is killed, rather than the level left, within a lock's closing delay.
class SolvedLockLeft : public MiniGameHost, public testing::WithParamInterface<bool> {};

TEST_P(SolvedLockLeft, IsSolvedWhenItComesBackAndHasActedOnce) {
    openTable();
    run("set layers digit_ 4 2");
    // Neither branch waits after the digits are set, so both cut into the delay. With true the
    // game starts again at once; with false three seconds pass in the lobby, longer than the
    // delay, before the level is entered again.
    GetParam() ? startGame() : run("do level_exit\nwait lobby\nwait 3");
    startLevel("level_0");
    EXPECT_TRUE(lock()->isCompleted());
    EXPECT_TRUE(isUnlocked("door"));
    EXPECT_FALSE(lock()->completionIsDue());
    launch();
    EXPECT_FALSE(shows("digit_1"));

    // That was stored too: the next start finds nothing left to do.
    startGame();
    startLevel("level_0");
    EXPECT_TRUE(isUnlocked("door") && lock()->isCompleted() && !lock()->completionIsDue());
}

INSTANTIATE_TEST_SUITE_P(ByExitOrKill, SolvedLockLeft, testing::Bool(),
                         [](const auto& row) { return row.param ? "Killed" : "Exited"; });

TEST_F(MiniGameHost, ALockWaitsForItsPartAndTakesNoOtherThing) {
    openToolbox();
    EXPECT_FALSE(shows("battery") || shows("digit_0"));
    run("tap 900 700\nwait 0.5\nexpect text It needs a battery");
    run("tap inventory spoon\nwait 0.5\ntap 900 700\nwait 0.5\nexpect inventory spoon");
    EXPECT_FALSE(shows("battery"));

    run("tap inventory part\nwait 0.5\ntap 900 700\nexpect sound cut_metal_wire\nwait 1\nexpect no inventory part");
    // One digit is set before the restart and the other after it. Both must be 1 for the lock to
    // open, so its opening proves that the first was stored along with the fitted part.
    run("set layers digit_ 0 1");
    reopenAfterRestart();
    EXPECT_TRUE(shows("battery"));
    run("set layers digit_ 11 1");
    EXPECT_TRUE(isOpening());
}

TEST_F(MiniGameHost, ALocksRemarkStandsInTheRowOfItsExitButtonClearOfTheFramesBorderAndOfThePiecesThere) {
    options.window = {1920, 1080};
    openToolbox();
    run("tap 900 700\nwait 0.6\nexpect text It needs a battery");
    const Stage& stage = runtime().stage();
    const Rectangle remark = layersNamed("backing").at(0)->getBounds(stage);
    const Rectangle exit = layersNamed("miniGameExitButton").at(0)->getBounds(stage);
    // The lock is fitted beside the inventory, and its frame's border and shadow take the lowest 17 of its 1080 units.
    const double scale = (1920 - 200) / 1920.0;
    // In window pixels the border lies 523 * 0.896 = 468.5 below the middle at 540, at about
    // 1008.5. The inverse of stageToWindow() turns this into stage units, in which the other
    // rectangles are measured.
    const double border = stage.stageToWindow().inverted().apply(Point{0, 1080 / 2 + (540 - 17) * scale}).y;

    EXPECT_GT(remark.x, exit.right());
    EXPECT_LE(remark.bottom(), exit.bottom() + 1);
    EXPECT_GT(remark.bottom(), exit.y + exit.height / 2);
    EXPECT_LE(remark.bottom(), border + 0.5);
    EXPECT_TRUE(remark.intersected(layersNamed("latch").at(0)->getBounds(stage)).isEmpty());
}

/// The window's width, for a height of 1080 or, at 1280, 720.
class RemarkOverACrowdedRow : public MiniGameHost, public testing::WithParamInterface<int> {};

TEST_P(RemarkOverACrowdedRow, GoesToTheTopClearOfThePiecesOfTheWorkingPartsOfTheBackgroundAndOfThePauseButton) {
    options.window = {GetParam(), GetParam() == 1280 ? 720 : 1080};
    open("toolbox_bench", "ToolboxLockUI", R"("correctValue": "1,0,0,0,0,0,0,0,0,0,0,1", "unlockWith": ["part"])");
    run("tap 500 150\nwait 0.6\nexpect text It needs a battery");
    const Stage& stage = runtime().stage();
    const auto bounds = [&](const char* name) { return layersNamed(name).at(0)->getBounds(stage); };
    const Rectangle remark = bounds("backing");

    for (const char* kept : {"latch", "keep_clear_bench", "pauseBtn"})
        EXPECT_TRUE(remark.intersected(bounds(kept)).isEmpty()) << kept;
    EXPECT_LT(remark.bottom(), bounds("keep_clear_bench").y);
    // Nor where the hint button stands when a hint is on offer.
    EXPECT_GT(remark.x, bounds("pauseBtn").right() * 2);
}

// The first two windows are both 16:9 and differ in size; 2400 by 1080 is the wider 20:9.
INSTANTIATE_TEST_SUITE_P(InWindows, RemarkOverACrowdedRow, testing::Values(1920, 1280, 2400));

class RemarkOverACrowdedRowAndTop : public RemarkOverACrowdedRow {};

TEST_P(RemarkOverACrowdedRowAndTop, GoesToTheTopRightCornerInShortLines) {
    options.window = {GetParam(), GetParam() == 1280 ? 720 : 1080};
    // A remark long enough to fill the usual line, which would reach over the porthole.
    const std::string texts = "locale/Texts_level_0_texts.csv";
    std::string table = readAppFile(texts);
    const std::string shortRemark = "It needs a battery.";
    // If the remark is not in the table, find() returns npos and replace() throws
    // std::out_of_range, so the test cannot go on with the short text. The new text keeps the
    // opening words, which the script below looks for.
    table.replace(table.find(shortRemark), shortRemark.size(),
                  "It needs a battery, and the torch on the shelf has one.");
    writeAppFile(texts, table);
    open("porthole_bench", "ToolboxLockUI", R"("correctValue": "1,0,0,0,0,0,0,0,0,0,0,1", "unlockWith": ["part"])");
    run("tap 500 150\nwait 0.6\nexpect text It needs a battery");
    const Stage& stage = runtime().stage();
    const auto bounds = [&](const char* name) { return layersNamed(name).at(0)->getBounds(stage); };
    const Rectangle remark = bounds("backing");

    for (const char* kept : {"latch", "keep_clear_bench", "keep_clear_porthole"})
        EXPECT_TRUE(remark.intersected(bounds(kept)).isEmpty()) << kept;
    EXPECT_LT(remark.bottom(), bounds("keep_clear_bench").y);
}

INSTANTIATE_TEST_SUITE_P(InWindows, RemarkOverACrowdedRowAndTop, testing::Values(1920, 1280, 2400));

TEST_F(MiniGameHost, TheBannerOfHintsWaitsInTheSceneWhileALockIsOpen) {
    configure("modelFactory", "int$firstTimerHintDelay", 5000);
    openToolbox();
    leave();
    run("wait for text Stuck?");
    // The second round shows that the banner is hidden and put back on a later visit as well as on
    // the first.
    for (int round = 0; round < 2; ++round) {
        launch();
        EXPECT_FALSE(seesText("Stuck?"));
        leave();
        EXPECT_TRUE(seesText("Stuck?"));
    }
    // Once the player has tapped it away, coming back from a lock must not revive the banner.
    run("tap layer bg\nexpect no text Stuck?");
    launch();
    leave();
    EXPECT_FALSE(seesText("Stuck?"));
}

TEST_F(MiniGameHost, ThePartCanBeDraggedOntoTheLock) {
    openToolbox();
    const Point cell = touchPointOfLayer("inventory part").value();
    press(cell);
    runFrames();
    moveTo({cell.x / 2, cell.y});
    moveTo({900, 700});
    release();
    EXPECT_TRUE(level()->getItemById("part")->consumed());
    EXPECT_TRUE(canTouch("digit_0"));
}

/// Takes its things in order, and unlocks the item that it is told.
class OrderedLockUI final : public AbstractMiniGameUI {
public:
    void init() override {
        AbstractMiniGameUI::init();
        updateProgress();
    }

    // The whole of params is taken as the item's id: "door" sends UNLOCK_ITEM with the id door,
    // and the test below finds the door unlocked while the lock's digits can still be touched.
    void invoke(const std::string& params) override {
        dispatchMessage(MiniGameUIMessage::UNLOCK_ITEM, Record{{"id", params}});
    }

private:
    // True makes the order of unlockWith binding: with part before spoon, a spoon offered first
    // stays in the inventory.
    bool checkUnlockSequence() const override { return true; }
};

TEST_F(MiniGameHost, AScreenMayWantItsThingsInOrderAndHearsInvocations) {
    ClassRegistry::instance().package("com.quorvane.larkmont.views.ui.minigames").add<OrderedLockUI>();
    open("tumblers", "OrderedLockUI", R"("unlockWith": ["part", "spoon"])");
    run("tap inventory spoon\ntap 900 800\nwait 1\nexpect inventory spoon\ntap inventory part\ntap 900 800\nwait 1");
    EXPECT_FALSE(canTouch("digit_1"));
    run("tap inventory spoon\ntap 900 800\ndo minigame_current_invoke params:door");
    EXPECT_TRUE(canTouch("digit_1"));
    EXPECT_TRUE(isUnlocked("door"));
}

TEST_F(MiniGameHost, AWalkthroughHoldsTheScreenUntilItHasStoppedAndTheGameIsUnlocked) {
    openToolbox();
    const auto player = find<IScenarioPlayerModel>();
    run("do scenario_playback_start id:fit_part");
    ASSERT_TRUE(waitUntil([&] { return shows("battery"); }));
    const auto tumbler = layersNamed("digit_0").front();
    // The flag that blocks the screen is read three levels above the tumbler, so a change in that
    // nesting breaks this line.
    const auto host = tumbler->parent()->parent()->parent();
    EXPECT_FALSE(host->touchable());

    run("do app_lock value:true");
    // The walkthrough and app_lock each hold the screen. The first has ended here and the screen
    // is still blocked; it is free only after app_lock is lifted too.
    ASSERT_TRUE(waitUntil([&] { return !player->playing(); }));
    EXPECT_FALSE(host->touchable());
    run("do app_lock value:false\nwait 1");
    EXPECT_TRUE(canTouch("digit_0"));
}

TEST_F(MiniGameHost, AWalkthroughMarksALockStepInTheMiddleOfTheLockWhateverTheWindow) {
    options.window = {1280, 720};
    openToolbox();
    run("do scenario_playback_start id:fit_part\nwait 0.7");
    ASSERT_TRUE(shows("item_highlight"));
    const auto marker = layersNamed("item_highlight").front();
    const Point inWindow = runtime().stage().stageToWindow().apply(marker->localToGlobal({0, 0}));
    // The inventory's 200 of 1920 units come to 133.3 pixels in this window, which puts the middle
    // of the lock at (1280 - 133.3) / 2 = 573.3 across and 360 down.
    const double inventoryWidth = 200 * 1280 / 1920.0;
    EXPECT_NEAR(inWindow.x, (1280 - inventoryWidth) / 2, 1);
    EXPECT_NEAR(inWindow.y, 720 / 2, 1);
}

TEST_F(MiniGameHost, AVideoHintClosesTheScreenExceptOnAndroid) {
    for (const auto platform : {PlatformKind::Android, PlatformKind::Desktop}) {
        options.platform = platform;
        startGame();
        openTable();
        find<IStateModel>("game")->setCurrentState(GameState::HINT_VIDEO);
        wait(1);
        EXPECT_EQ(shows("digit_1"), platform == PlatformKind::Android);
    }
}

TEST_F(MiniGameHost, AFullScreenLockReachesUnderTheInventory) {
    openTable();
    // Beside the inventory 100 units shrink to 89.6, and in full screen they stay 100; a tolerance
    // of 2 keeps the two apart.
    EXPECT_NEAR(layersNamed("digit_1").front()->globalBounds().width, 100 * 1720 / 1920.0, 2);
    startGame();
    openTable(R"(, "isFullScreen": true)");
    EXPECT_NEAR(layersNamed("digit_1").front()->globalBounds().width, 100, 2);
}

TEST_F(MiniGameHost, ALockThatCannotBeBuiltSaysWhy) {
    const struct {
        const char *art, *type, *keys, *error;
    } cases[] = {
        {"tumblers", "CrateUI", "", "CrateUI"},
        {"tumblers", "BoxtopLockUI", "", "correctValue"},
        {"tumblers", "BoxLockUI", "", "no layer 'top'"},
        {"disks", "ExitLockUI", "", "needs 'unlockWith'"},
        {"small_safe", "SafeLockUI", "", "at least 7 positions"},
        {"phone", "RadioPhoneLockUI", R"("correctValue": "1,2,3,4,5,6,7")", "more than 6 digits"},
    };
    for (const auto& broken : cases) {
        startGame();
        // The lock is installed outside errorOf(), as the failure is expected from launch(). The
        // same error must also be found exactly once among the uncaught ones.
        install(broken.art, broken.type, broken.keys);
        EXPECT_THAT(errorOf([&] { launch(); }), HasSubstr(broken.error));
        EXPECT_EQ(takeUncaughtErrors().size(), 1);
    }
}

TEST_F(MiniGameHost, ALockIsReadOnceAndItsPicturesGoWhenAnotherLockIsOpened) {
    const std::string file = "levels/level_0/config.json";
    const base::Value locks = base::parseJson(R"([
        {"id": "tumblers", "type": "BigTableLockUI", "correctValue": "0, 0,0,2"},
        {"id": "toolbox", "type": "ToolboxLockUI", "correctValue": "1,0,0,0,0,0,0,0,0,0,0,1", "unlockWith": ["part"]}
    ])");
    base::Record config = base::parseJson(readAppFile(file)).record();
    writeAppFile(file, base::toJson(config.set("miniGameList", locks)));
    startLevel("level_0");
    const auto resources = find<IMiniGameResourcesModel>();
    const auto openLock = [&](const std::string& lock) {
        run("do minigame_init miniGameId:" + lock + "\nwait 0.8");
        EXPECT_TRUE(shows("miniGameExitButton")) << lock;
        return resources->assetsBundle();
    };

    const auto tumblers = openLock("tumblers");
    leave();
    EXPECT_EQ(openLock("tumblers"), tumblers);
    leave();
    const auto toolbox = openLock("toolbox");
    EXPECT_NE(toolbox, tumblers);
    EXPECT_TRUE(tumblers->isDisposed());

    leave();
    // The first bundle of this lock was disposed of when the toolbox opened, so coming back has to
    // yield a live one in its place.
    EXPECT_FALSE(openLock("tumblers")->isDisposed());
}

} // namespace
} // namespace content
