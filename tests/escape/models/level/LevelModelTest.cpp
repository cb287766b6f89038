/*
 * Plays through a running level: moving between locations and views, selecting, collecting and
 * consuming items, progress, history and stars. start() sets the level up, the tests act on it
 * through its models, and heard() returns the events recorded since its last call. As that call
 * also empties the record, a bare heard() clears earlier events before the ones a test is about.
 */
#include "escape/models/level/SmallLevel.h"

namespace escape {
namespace {

using Level = LevelTest;

TEST_F(Level, ALocationIsEnteredWhereItWasLeftUnlessItsDefaultIsAskedFor) {
    start();
    EXPECT_FALSE(level->currentLocation()->hasPrevView());
    // Going back from the first view wraps round to the last one, which is why there is no next
    // view afterwards and study_2 is shown on the return from the cellar.
    level->currentLocation()->gotoPrevView();
    EXPECT_FALSE(level->currentLocation()->hasNextView());
    level->gotoLocation("cellar");
    EXPECT_EQ(shownView(), "cellar_1");
    level->gotoLocation("study");
    EXPECT_EQ(shownView(), "study_2");

    heard();
    // Asking for the default counts as a full entry even though the study is already current: both
    // change events are sent and the enter action runs again.
    level->gotoLocation("study", true);
    EXPECT_THAT(heard(), ElementsAre("LOCATION_CHANGED", "VIEW_CHANGED", "run enter"));

    EXPECT_EQ(errorOf([&] { level->gotoLocation("attic"); }), "Location 'attic' not found!");
    EXPECT_EQ(errorOf([&] { level->getViewById("attic_0"); }), "View not found: attic_0");
    EXPECT_EQ(errorOf([&] { level->currentLocation()->gotoViewId("cellar_0"); }),
              "Location 'study' doesn't have this view 'cellar_0'");
    EXPECT_TRUE(level->isOnItemView("study_0"));
}

TEST_F(Level, ItemsOfTheViewJustLeftReturnToTheirFirstState) {
    // "drawer" and "stuck" lie on study_1 and "hatch" on cellar_0, while the starting view study_0
    // is empty. "stuck" never shows up among the reset items, so its stateChange condition holds
    // it back.
    start(smallLevel(R"({"apiVersion": "1.0",
        "itemList": [{"id": "drawer"}, {"id": "hatch"}, {"id": "stuck", "extraConditionList": [
            {"type": "stateChange", "itemId": "hatch", "locked": true}]}],
        "locationList": [
            {"id": "study", "viewList": [{"id": "study_0"}, {"id": "study_1", "itemViewDataList": [
                {"id": "drawer", "transform": {}}, {"id": "stuck", "transform": {}}]}]},
            {"id": "cellar", "viewList": [{"id": "cellar_0", "itemViewDataList": [{"id": "hatch", "transform": {}}]}]}]})"));
    // Puts each item into state 1, moves, and lists those that are back at 0, so an item is listed
    // only if this one move reset it.
    const auto resetAfter = [&](const std::function<void()>& move) {
        for (const auto& each : level->itemList())
            each->setCurrentState(1);
        move();
        level->resetPreviousViewItemsStates();
        Texts reset;
        for (const auto& each : level->itemList()) {
            if (each->currentState() == 0)
                reset.push_back(each->id());
        }
        return reset;
    };
    const auto turn = [&] { level->currentLocation()->gotoNextView(); };
    // The first turn leaves the empty study_0. The moves after it leave study_1, cellar_0 and then
    // study_1 again, since the study is re-entered where it was left.
    EXPECT_THAT(resetAfter(turn), IsEmpty());
    EXPECT_THAT(resetAfter([&] { level->gotoLocation("cellar"); }), ElementsAre("drawer"));
    EXPECT_THAT(resetAfter([&] { level->gotoLocation("study"); }), ElementsAre("hatch"));
    EXPECT_THAT(resetAfter(turn), ElementsAre("drawer"));
}

TEST_F(Level, TheSelectionFollowsTheItems) {
    start();
    // Two calls for the same item send three events between them, and "key" is still the selection
    // afterwards.
    level->setSelectedItem_20(item("key")).setSelectedItem_20(item("key"));
    EXPECT_EQ(ranges::count(heard(), "SELECTED_ITEM_CHANGED"), 3);
    level->itemConsumed(item("candle"));
    EXPECT_EQ(level->selectedItem(), item("key"));
    level->itemConsumed(item("key"));
    EXPECT_EQ(level->selectedItem(), nullptr);

    // Selecting through the item itself reaches the level too, so both ways must keep
    // selectedItem() up to date.
    item("note")->setSelected(true);
    EXPECT_EQ(level->selectedItem(), item("note"));
    EXPECT_EQ(level->deselectAllItems().selectedItem(), nullptr);
}

TEST_F(Level, TheInventoryHoldsEachItemOnceByPriorityAndAge) {
    start(smallLevel(R"({"itemList": [
        {"id": "older", "collected": true, "collectedTimestamp": 3},
        {"id": "lamp", "collected": true, "collectedTimestamp": 9, "inventoryPriority": 2},
        {"id": "newer", "collected": true, "collectedTimestamp": 5}, {"id": "key"}]})"));
    EXPECT_TRUE(level->needToSortInventoryItems());
    // The second call for the same item changes nothing: one pair of events and one place in the
    // inventory.
    level->itemCollected(item("key")).itemCollected(item("key"));
    EXPECT_THAT(heard(), ElementsAre("ITEM_COLLECTED", "COLLECTED"));
    EXPECT_THAT(inventory(), ElementsAre("lamp", "key", "older", "newer"));
    // "lamp" stays in front through its priority. Among the others "key" stood first right after
    // being collected and moves behind "newer" once "older" is consumed.
    level->itemConsumed(item("older"));
    EXPECT_THAT(inventory(), ElementsAre("lamp", "newer", "key"));
}

TEST_F(Level, ProgressReachesOneOnlyThroughCompletion) {
    start();
    EXPECT_EQ(level->itemConsumed(item("note")).itemConsumed(item("key")).progress(), 0.5);
    // Consuming items alone stops at 0.98; the last step to 1 belongs to setCompleted(), whose
    // second call sends no further event.
    EXPECT_EQ(level->itemConsumed(item("candle")).progress(), 0.98);
    heard();
    EXPECT_EQ(level->setCompleted(true).setCompleted(true).progress(), 1);
    EXPECT_THAT(heard(), ElementsAre("LEVEL_COMPLETE"));
    // The stored value is still the one earned by items, not the 1 that completion reports.
    EXPECT_EQ(stored()["progress"], Value(0.98));

    startWithItem(Record{{"id", "door"}});
    EXPECT_EQ(stored()["progress"], Value(0));
}

TEST_F(Level, AnEmptyHistoryHasNothingToGoBackTo) {
    start();
    auto& history = *level->movementHistoryModel();
    // Changing the previous location of an empty history adds no entry, so there is still nothing
    // to take out.
    EXPECT_EQ(history.changePrevLocationTo("study").getAndRemovePrevLocationId(), std::nullopt);
    // The same id may be entered twice. Only the newest entry is changed, so "cellar" comes out
    // first and the older "study" is left.
    history.addLocationId("study").addLocationId("study").changePrevLocationTo("cellar");
    EXPECT_EQ(history.getAndRemovePrevLocationId(), "cellar");
    EXPECT_EQ(history.prevLocationId(), "study");
    EXPECT_FALSE(history.clear().hasPrevLocation());
    EXPECT_THAT(heard(), ElementsAre("HISTORY_CLEARED"));
}

TEST_F(Level, StarsSurviveAResetAndAreRestoredOnce) {
    start();
    // "moon" is kept through the reset, so the record adds only "sun" behind it. Restoring sends
    // no STAR_COLLECTED; the one counted belongs to starCollected().
    level->starCollected("moon").resetToInitial();
    level->levelStarListModel()->setSnapshot(parseJson(R"({"starList": [{"id": "sun"}, {"id": "moon"}]})"));
    EXPECT_EQ(toJson(level->levelStarListModel()->snapshot()),
              R"({"starList":[{"id":"moon"},{"id":"sun"}],"starOnScreen":"moon"})");
    EXPECT_EQ(ranges::count(heard(), "STAR_COLLECTED"), 1);
}

TEST_F(Level, TheStarWhoseScreenIsOpenIsStoredUntilItIsSeenAndCanBeAnnouncedAgain) {
    start();
    const auto stars = level->levelStarListModel();
    stars->setSnapshot(parseJson(R"({"starList": [{"id": "sun"}], "starOnScreen": "sun"})"));
    stars->announceStarOnScreen();
    EXPECT_EQ(ranges::count(heard(), "STAR_COLLECTED"), 1);
    EXPECT_EQ(stars->collectedStarsCount(), 1);

    // Once seen, the star has nothing more to announce and its key vanishes from the snapshot, but
    // it stays in the list of collected stars.
    stars->starSeen().announceStarOnScreen();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(toJson(stars->snapshot()), R"({"starList":[{"id":"sun"}]})");
}

} // namespace
} // namespace escape
