/*
 * Plays a level, takes its snapshot and applies whole, partial and damaged snapshots to fresh or
 * running levels. stored() writes the snapshot as JSON and parses it back, so the comparison
 * covers what a saved text can hold. A record that names an unknown location is refused before the
 * level changes, while unknown items and views are passed over.
 */
#include "escape/models/level/SmallLevel.h"

namespace escape {
namespace {

using LevelSnapshot = LevelTest;

TEST_F(LevelSnapshot, HasExactlyTheStoredKeys) {
    // A fixed correctValue keeps the safe's answer predictable. The level has a label too, but
    // labels have no place in the snapshot.
    start(smallLevel(R"({"itemList": [{"id": "key"}], "miniGameList": [{"id": "safe", "correctValue": "1,2"}],
                         "locationList": [{"id": "study", "viewList": [{"id": "study_0"}]}]})"));
    EXPECT_EQ(toJson(level->snapshot()), toJson(parseJson(R"({
        "id": "study", "movementHistory": {"locationIdList": []}, "currentLocationId": "study", "totalPlayTime": 0,
        "currentScenarioId": null, "progress": 0,
        "locationList": [{"id": "study", "currentViewId": "study_0", "viewList": [{"id": "study_0", "currentBgIndex": 0}]}],
        "soundItemList": [{"id": "rain", "enabled": true, "playing": false}],
        "animItemList": [{"id": "moth", "enabled": true, "playing": false, "complete": false}],
        "itemList": [{"id": "key", "enabled": true, "touchable": true, "collected": false, "locked": false,
                      "currentState": 0, "consumed": false, "selected": false, "collectedTimestamp": null}],
        "miniGameList": [{"id": "safe", "isCompleted": false, "correctValue": "1,2"}]})")));
}

TEST_F(LevelSnapshot, APlayedLevelComesBackThroughItsText) {
    for (const char* version : {R"({"apiVersion": "1.0"})", R"({"apiVersion": "2.0"})"}) {
        start(smallLevel(version));
        for (const char* id : {"note", "key", "candle"}) {
            // The order of collecting differs from the item list's key, candle, note. The snapshot
            // has no inventory list but a collectedTimestamp per item, so the pause gives the
            // order something to be rebuilt from.
            level->itemCollected(item(id));
            wait(0.1);
        }
        level->itemConsumed(item("candle")).setSelectedItem_20(item("key")).increaseTotalPlayTime(1500);
        item("drawer")->nextState().setTouchable(false).unlock();
        level->getSoundItemById("rain")->setPlaying(true);
        level->getAnimItemById("moth")->setPlaying(true).setComplete(true).setEnabled(false);
        level->getLabelItemById("plate")->setEnabled(false);
        level->getMiniGameById("safe")->setProgressSnapshot(Record{{"dial", 3}}).complete();
        level->getViewById("study_1")->setCurrentBG(2);
        level->movementHistoryModel()->addLocationId("study");
        // The cellar opens on cellar_1, its default, and one step back shows cellar_0; finding
        // that view after loading proves that it was stored.
        level->setCurrentScenarioId("intro")
            .setCurrentScenarioStep(3)
            .gotoLocation("cellar")
            .currentLocation()
            ->gotoPrevView();

        const Value saved = stored();
        start(smallLevel(version), saved);
        EXPECT_EQ(stored(), saved);
        EXPECT_EQ(shownView(), "cellar_0");
        EXPECT_EQ(level->currentScenarioStep(), 3);
        EXPECT_THAT(inventory(), ElementsAre("note", "key"));
        EXPECT_EQ(level->selectedItem(), item("key"));
        // Each start draws a new twelve-digit answer for the safe, so the note must show the saved
        // one.
        EXPECT_EQ(item("note")->miniGameCorrectResult(), saved["miniGameList"].at(0)["correctValue"].text());
        // Disabled before saving, the plate is enabled again because the new level takes it from
        // the configuration.
        EXPECT_TRUE(level->getLabelItemById("plate")->enabled());
    }
}

TEST_F(LevelSnapshot, APartialRecordChangesOnlyWhatItStatesAndIsAnnouncedOnce) {
    start();
    level->itemCollected(item("key")).increaseTotalPlayTime(70).setCurrentScenarioId("intro");
    level->currentLocation()->gotoNextView();
    heard();
    level->setSnapshot(parseJson(R"({"movementHistory": {}, "currentLocationId": "study",
                                     "itemList": [{"id": "ghost"}, {"id": "drawer", "locked": null, "currentState": 2}]})"));
    // The enter action belongs to study_0, so that view is entered although study_1 was shown. The
    // changed drawer has no message of its own.
    EXPECT_THAT(heard(), ElementsAre("SELECTED_ITEM_CHANGED", "run enter", "PROGRESS_UPDATED", "SNAPSHOT_SETTED"));
    // A null member counts as not stated, so the lock stays.
    EXPECT_TRUE(item("drawer")->locked());
    EXPECT_EQ(item("drawer")->currentState(), 2);
    EXPECT_EQ(level->totalPlayTime(), 70);
    // The scenario and the inventory are cleared though the record does not mention them; the play
    // time above is kept.
    EXPECT_EQ(level->currentScenarioId(), std::nullopt);
    EXPECT_THAT(inventory(), IsEmpty());
}

TEST_F(LevelSnapshot, ARecordThatCannotBeAppliedChangesNothing) {
    start();
    const Value before = stored();
    // Puts valid changes beside each fault, so a snapshot applied halfway would show in the
    // comparison.
    const Value other = with(before, R"({"totalPlayTime": 99, "itemList": [{"id": "key", "collected": true}]})");
    const std::pair<const char*, const char*> cases[]{
        {R"({"movementHistory": null})", "Level snapshot has no movementHistory!"},
        {R"({"currentLocationId": "attic"})", "Location 'attic' not found!"},
        {R"({"locationList": [{"id": "attic"}]})", "Location 'attic' not found!"},
    };
    for (const auto& [damage, fault] : cases) {
        const Value damaged = with(other, damage);
        EXPECT_EQ(errorOf([&] { level->setSnapshot(damaged); }), fault);
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(LevelSnapshot, AnUnknownViewKeepsTheCurrentOne) {
    start();
    level->currentLocation()->gotoNextView();
    level->setSnapshot(with(stored(), R"({"locationList": [{"id": "study", "currentViewId": "gone",
        "viewList": [{"id": "gone"}, {"id": "study_2", "currentBgIndex": 4}]}]})"));
    // The shown view stays, while the background stated for another view in the same record is
    // still applied.
    EXPECT_EQ(shownView(), "study_1");
    EXPECT_EQ(level->getViewById("study_2")->currentBgIndex(), 4);
}

TEST_F(LevelSnapshot, AScenarioIdCannotLeaveTheLevelsFolder) {
    start();
    for (const char* id : {"../../x", "/etc/x", "a\\b", "..", "", "c:x", "%2e%2e", "a\nb"}) {
        // Set directly and not through JSON text, where the backslash and the line break would
        // need escaping.
        level->setSnapshot(Record(stored().record()).set("currentScenarioId", id));
        EXPECT_EQ(level->currentScenarioId(), std::nullopt) << id;
    }
    EXPECT_THAT(heard(), Not(Contains("SCENARIO_SETTED")));
    level->setSnapshot(with(stored(), R"({"currentScenarioId": "first_steps-2"})"));
    EXPECT_THAT(heard(), Contains("SCENARIO_SETTED"));
}

TEST_F(LevelSnapshot, ARandomRuleOverridesAFixedAnswerAlsoInTheFirstSnapshot) {
    start(smallLevel(R"({"miniGameList": [
        {"id": "safe", "correctValue": "fixed", "correctValueIsRandom": {"type": "digit", "count": 3}}]})"));
    const auto safe = level->getMiniGameById("safe");
    const OptionalText answer = safe->correctValue();
    EXPECT_THAT(*answer, testing::MatchesRegex("[0-9],[0-9],[0-9]"));
    EXPECT_EQ(item("note")->miniGameCorrectResult(), answer);

    // The reset drops the dial's progress and keeps the answer drawn at the start.
    safe->setProgressSnapshot(Record{{"dial", 1}}).reset();
    EXPECT_EQ(safe->snapshot(), Value(Record{{"id", "safe"}, {"isCompleted", false}, {"correctValue", answer}}));
}

} // namespace
} // namespace escape
