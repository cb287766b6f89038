/*
 * Checks which parts of a level's progress reach the store and how they come back. The tests play,
 * then relaunch or leave and enter again, and compare the level with what they saw before. Two of
 * them edit the stored record in between, so that the next start meets a state chosen by the test.
 * The last one reads the analytics lines from the log instead.
 */
#include "escape/commands/game/RulesTest.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"

namespace escape {
namespace {

using LevelProgress = RulesTest;

TEST_F(LevelProgress, AStarCollectedOnResumingJoinsTheStoredOnes) {
    enter(attic);
    touch("rug");
    // Only the location is replaced; the rest of the stored record stays. The first relaunch
    // resumes on the roof and collects a star there, and the second shows that it was stored
    // beside the earlier one, two in all.
    store(levelKey(), Record(stored(levelKey()).record()).set("currentLocationId", "roof"));
    relaunch();
    relaunch();
    EXPECT_TRUE(level()->isStarCollected("coin"));
    EXPECT_EQ(find<ILevelProxyDataModel>()->collectedStarsCount(), 2);
}

TEST_F(LevelProgress, AStarThatFollowsTheWinIsKeptAndTheWinCountsOnce) {
    enter(attic);
    touch("hatch");
    // The win empties the level's own record, so the star and the count of wins checked below
    // cannot come from it.
    EXPECT_EQ(stored(levelKey()), Value(Record()));
    relaunch();
    EXPECT_TRUE(level()->isStarCollected("farewell"));
    EXPECT_EQ(find<ILevelDataListModel>("main")->getModelById(attic)->completeTimes(), 1);
}

TEST_F(LevelProgress, ASnapshotThatIsRefusedGivesAFreshLevel) {
    enter(attic);
    // Taken before the crowbar is touched, so the comparison at the end shows that nothing of the
    // refused snapshot got into the level.
    const std::string fresh = state();
    touch("crowbar");
    store(levelKey(), Record(stored(levelKey()).record()).set("currentLocationId", "moon"));
    EXPECT_THAT(linesOf([&] { relaunch(); }), Contains(HasSubstr("Location 'moon' not found!")));
    EXPECT_EQ(state(), fresh);
}

TEST_F(LevelProgress, LeavingSavesTheViewUnlessSavingIsStopped) {
    enter(attic);
    nextView();
    leave();
    enter(attic);
    EXPECT_EQ(view(), "attic_1");

    // From here on the store must not change, so the relaunch returns to the view saved by
    // leaving, whatever the ladder did.
    order("level_progress_stop");
    touch("ladder");
    relaunch();
    EXPECT_EQ(view(), "attic_1");
}

TEST_F(LevelProgress, WhatNoTapChangedIsStoredAtOnceAndASolvedLockActsOnlyOnce) {
    enter(cellar);
    const auto storedLock = [&](const std::string& id) {
        for (const Value& record : stored(levelKey())["itemList"].list())
            if (record["id"].text() == id)
                return record["locked"].truthy();
        // An item missing from the stored list counts as locked, so the checks for an unlocked one
        // fail instead of passing by accident.
        return true;
    };
    order("item_unlock id:parcel");
    EXPECT_FALSE(storedLock("parcel"));

    order("minigame_current_complete id:code");
    EXPECT_FALSE(storedLock("hatch"));
    // Locks the hatch again so that a second run of the mini-game's action would show: it would
    // leave the hatch unlocked.
    order("item_lock id:hatch");
    // Completing it again owes nothing, now or at the next start.
    order("minigame_current_complete id:code");
    relaunch();
    EXPECT_TRUE(level()->getMiniGameById("code")->isCompleted());
    EXPECT_TRUE(item("hatch")->locked());
    EXPECT_FALSE(item("parcel")->locked());
}

TEST_F(LevelProgress, PlayTimeAddsUpOverVisitsAndLeavesOutPauses) {
    enter(attic);
    wait(20);
    leave();
    wait(10);
    enter(attic);
    // Read after entering again, so the 20 s of the first visit come from the store, and the 10 s
    // in the lobby are not among them.
    const double firstVisit = level()->totalPlayTime();
    EXPECT_NEAR(firstVisit, 21'000, 1'000);

    order("level_progress_save");
    const double saved = level()->totalPlayTime();
    wait(3);
    send(GameUserInterfaceViewMessage::PAUSE_CLICKED);
    wait(10);
    send(GameUserInterfaceViewMessage::PAUSE_CLICKED);
    wait(2);
    order("level_current_complete");
    // Times are in milliseconds. The 3 s before the pause and the 2 s after it make the 5,000, and
    // the 10 s between the two pause clicks are left out.
    EXPECT_NEAR(find<ILevelProxyDataModel>()->totalPlayTime(), saved + 5'000, 100);
}

TEST_F(LevelProgress, IsReportedToTheAnalytics) {
    options.platform = PlatformKind::Android;
    configure("modelFactory", "Boolean$analyticsProxyModelEnabled", true);
    enter(cellar);
    // Run outside the recorded action, so that whatever these two lines report is not among the
    // events compared below.
    run("do item_enable id:knife\ndo item_collect id:knife");
    Texts events = linesOf([&] {
        use("knife", "crate");
        order("item_unlock id:parcel");
        order("minigame_current_complete id:code");
    });
    std::erase_if(events, [](const std::string& line) { return !line.starts_with("analytics: event"); });
    EXPECT_THAT(events, testing::IsSupersetOf({"analytics: event Level progress:crate knife:Unlocked",
                                               "analytics: event level_0:Level progress:Obtained",
                                               "analytics: event level_0:code:Complete"}));
}

} // namespace

} // namespace escape
