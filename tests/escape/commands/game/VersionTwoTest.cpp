/*
 * Plays one attic level by sending it the messages and order lines that a view or console would
 * send, then reads the models to see what came of them. Googletest builds the fixture anew for
 * each test and its constructor enters the attic, so a test body starts inside the level. From
 * there its taps, uses and orders act on one running game, and a line depends on those before it:
 * an item has to be picked up before it can be used on another. Relaunches in between check that
 * what was reached is stored and not just held in memory.
 */
#include "escape/commands/game/RulesTest.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/itemInfo/ItemInfoModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"

namespace escape {
namespace {

class Attic : public RulesTest {
protected:
    Attic() { enter(attic); }

    // Starts the dust in two halves: the order asks for it, and the message stands for the view's
    // report that it has begun. The report carries the lock flag, and the tests below expect the
    // app to be locked once both have gone through.
    void startDust() {
        order("anim_item_play id:dust");
        send(ViewViewMessage::ANIMATION_STARTED, Record{{"id", "dust"}, {"lock", true}, {"silent", true}});
    }

    bool isLocked() const { return find<IAppModel>()->locked(); }
};

TEST_F(Attic, IsPlayedFromTheFirstTapToTheGate) {
    touch("crowbar");
    touch("tube");
    touch("rug");
    use("tube", "trunk");
    EXPECT_TRUE(item("trunk")->locked());
    use("crowbar", "trunk");
    touch("lens");
    use("lens", "tube");
    // ElementsAre compares the whole list, so this also proves that the lens, the tube and the
    // crowbar are gone.
    EXPECT_THAT(inventory(), ElementsAre("telescope"));
    EXPECT_EQ(selection(), "");

    send(ControlsViewMessage::GOTO_PREV_VIEW);
    touch("ladder");
    use("telescope", "tripod");
    EXPECT_EQ(item("tripod")->currentState(), 1);

    const std::string beforeTheCrash = state();
    relaunch();
    EXPECT_EQ(state(), beforeTheCrash);
    send(ControlsViewMessage::GOTO_PREV_LOCATION);
    // Coming back to the location shows attic_1, not the attic_0 with which the level opens.
    EXPECT_EQ(view(), "attic_1");
    touch("ladder");

    touch("gate");
    // The same tap on the gate completes the level further down, once the dial's mini-game has
    // been solved.
    EXPECT_FALSE(level()->completed());
    touch("dial");
    fade();
    EXPECT_EQ(gameState(), GameState::LOAD_MINIGAME_FADE_COMPLETE);
    solveMiniGame();
    closeMiniGame();
    touch("dial");
    EXPECT_FALSE(level()->currentMiniGame()) << "a solved mini-game stays shut";
    touch("gate");
    run("wait lobby");
    EXPECT_TRUE(find<ILevelProxyDataModel>()->complete());

    // Entering a completed level starts it over: first view, locked trunk. Just the two stars
    // carry over.
    enter(attic);
    EXPECT_EQ(view(), "attic_0");
    EXPECT_TRUE(item("trunk")->locked());
    EXPECT_EQ(level()->collectedStarsCount(), 2) << "stars outlast the completion";
}

TEST_F(Attic, TapsMoveTheSelection) {
    touch("crowbar");
    touch("tube");
    // These two do not combine, so the tap on the crowbar moves the selection there from the tube.
    use("tube", "crowbar");
    EXPECT_EQ(selection(), "crowbar");
    touch("rug");
    EXPECT_EQ(selection(), "crowbar") << "the rug listens for overlapping clicks";
    touchInInventory("crowbar");
    EXPECT_EQ(selection(), "");
    // The tube does not open the trunk, yet the failed use still clears the selection.
    use("tube", "trunk");
    EXPECT_EQ(selection(), "");
}

TEST_F(Attic, AThingUsedOnWhatTheTapPicksUpIsStillUsed) {
    touch("crowbar");
    use("crowbar", "trunk");
    touch("lens");
    // Unlike in the first test, the tube has not been collected yet, so a single tap has to pick
    // it up and join it with the lens.
    use("lens", "tube");
    EXPECT_THAT(inventory(), ElementsAre("telescope")) << "the tube lay in the attic, and the tap took it";
}

TEST_F(Attic, PressingAndReleasingRunTheirOwnActions) {
    send(ViewViewMessage::ITEM_DOWN, Record{{"id", "bell"}, {"interactionPhase", "down"}});
    // The rain was started by the press. Relaunching before the release shows that a playing sound
    // is restored from the stored state.
    relaunch();
    EXPECT_TRUE(level()->getSoundItemById("rain")->playing());
    send(ViewViewMessage::ITEM_UP, Record{{"id", "bell"}, {"interactionPhase", "up"}});
    EXPECT_FALSE(level()->getSoundItemById("rain")->playing());
}

TEST_F(Attic, AnActionWithoutATargetRunsInsideOneOnALockedItem) {
    touch("tube");
    use("tube", "trunk");
    EXPECT_TRUE(showsLabel("ouch"));
}

TEST_F(Attic, ActionsThatTriggerEachOtherStopWithAnError) {
    // The change of state sets off actions that lead back to the pendulum. The chain has to end in
    // an error that names it, and the tap afterwards shows that the game still takes input.
    EXPECT_EQ(errorOf([&] { order("item_state_change itemId:pendulum"); }),
              "Actions trigger each other without end: pendulum");
    touch("crowbar");
    EXPECT_THAT(inventory(), ElementsAre("crowbar"));
}

TEST_F(Attic, AZoomOpensTheCloseUpUnlessTheItemAnswersWithAnAction) {
    const auto closeUp = find<IItemInfoModel>();
    send(InventoryViewMessage::ZOOM_CLICKED, Record{{"id", "tube"}});
    EXPECT_EQ(closeUp->currentItemInfoId(), "tube");
    // Closes the tube's close-up, so that the lens is tried with none open.
    send(ItemInfoViewMessage::TOUCHED, Record{{"id", ""}});
    EXPECT_FALSE(closeUp->currentItemInfoId());
    send(InventoryViewMessage::ZOOM_CLICKED, Record{{"id", "lens"}});
    EXPECT_FALSE(closeUp->currentItemInfoId());
    EXPECT_TRUE(showsLabel("glint"));
}

TEST_F(Attic, ALockingAnimationHoldsTheInputUntilItEnds) {
    startDust();
    touch("crowbar");
    nextView();
    EXPECT_THAT(inventory(), IsEmpty());
    EXPECT_EQ(view(), "attic_0");
    // The label comes up while the animation still runs, from the progress report and not from the
    // completion.
    send(ViewViewMessage::ANIMATION_PROGRESS, Record{{"id", "dust"}, {"progress", 3}});
    EXPECT_TRUE(showsLabel("ouch"));

    send(ViewViewMessage::ANIMATION_COMPLETE, Record{{"id", "dust"}, {"lock", false}});
    EXPECT_FALSE(isLocked());
    EXPECT_TRUE(showsLabel("glint"));
    // The dust has now played to its end, so a second order is refused with a logged line instead
    // of an exception.
    EXPECT_THAT(linesOf([&] { order("anim_item_play id:dust"); }), Contains("Cannot play item. It is complete"));
}

TEST_F(Attic, AnAnimationThatIsCutShortReleasesItsLockWithoutCompleting) {
    for (const char* line : {"anim_item_stop id:dust", "anim_item_disable id:dust", "view_goto_next",
                             "location_goto_specific locationId:roof"}) {
        // Undoes the previous round. The dust is enabled separately because one of the rounds
        // disables it, and the view is turned back if that round left another one showing.
        order("level_reset");
        order("anim_item_enable id:dust");
        if (view() != "attic_0")
            order("view_goto_next");
        startDust();
        EXPECT_TRUE(isLocked()) << line;
        order(line);
        EXPECT_FALSE(isLocked()) << line;
        // The test above shows this label on completion, so its absence proves that the completion
        // did not run.
        EXPECT_FALSE(showsLabel("glint")) << line;
    }

    order("app_lock value:true");
    order("location_goto_prev");
    EXPECT_TRUE(isLocked()) << "this lock is not an animation's";
}

TEST_F(Attic, AVideoThatWasRunningAtTheSaveCountsAsSeen) {
    run("do location_goto_specific locationId:roof\ndo anim_item_play id:film\ndo level_progress_save");
    // The film was saved while playing. Loading does not resume it but treats it as ended, label
    // included.
    order("level_progress_load");
    EXPECT_FALSE(level()->getAnimItemById("film")->playing());
    EXPECT_TRUE(showsLabel("glint"));
}

TEST_F(Attic, AMiniGameSolvedByAliasRunsItsActionOnceEvenWhenItIsNotOpen) {
    order("minigame_current_complete id:clock");
    order("minigame_current_complete id:clock");
    EXPECT_TRUE(showsLabel("glint"));
}

TEST_F(Attic, OneMiniGameIsOpenAtATimeAndAnOvertakenLaunchBarsNone) {
    order("minigame_init miniGameId:clock");
    // Leaving for the roof while the launch is still fading cancels it, so no mini-game is open
    // after the fade.
    order("location_goto_specific locationId:roof");
    fade();
    EXPECT_FALSE(level()->currentMiniGame());

    // This launch is overtaken too: the background reports in, the dial starts another launch, and
    // "stars" is the one that opens.
    order("minigame_init miniGameId:clock");
    send(ViewViewMessage::BG_LOADED);
    touch("dial");
    fade();
    EXPECT_THAT(linesOf([&] { order("minigame_init miniGameId:clock"); }), ElementsAre(testing::StartsWith("Cannot")));
    EXPECT_EQ(level()->currentMiniGame()->id(), "stars");

    send(MiniGameViewMessage::COLLECT_ITEM, Record{{"id", "tube"}, {"progressSnapshot", Record{{"turn", 1}}}});
    EXPECT_THAT(inventory(), ElementsAre("tube"));
    EXPECT_EQ(level()->currentMiniGame()->progressSnapshot()["turn"], 1);
    // An order line splits its pairs at colons and keeps just the part after the first, so "#"
    // takes the colon's place inside the JSON. The turn goes from the 1 of the collected snapshot
    // to 2.
    order(R"(minigame_current_set_progress json:{"turn"#2})");
    EXPECT_EQ(level()->currentMiniGame()->progressSnapshot()["turn"], 2);
}

} // namespace

} // namespace escape
