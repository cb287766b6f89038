/*
 * Builds a small level per case, drives an item, animation, sound or set of conditions through its
 * model, and compares what the model reports. Messages bubble up to the witness, which notes them
 * as text; heard() hands the notes over and empties them, so a check sees what happened since the
 * one before. Operations within a case share one model, so their order is part of what is
 * expected.
 */
#include "escape/models/level/SmallLevel.h"

namespace escape {
namespace {

using LevelObjects = LevelTest;

// Gives each named event an action that collects a star of the same name, so a run of onTouch is
// noted as "run onTouch".
Value withActions(std::string_view members, const Texts& events) {
    Record record = parseJson(members).record();
    for (const std::string& event : events)
        record.set(event, marked(event));
    return record;
}

TEST_F(LevelObjects, AnItemSendsItsMessageAndThenAnnouncesItsAction) {
    const auto box = startWithItem(withActions(R"({"id": "box", "stateCount": 2})",
                                               {"onTouch", "onTouchDown", "onTouchUp", "onLock", "onUnlock", "onEnable",
                                                "onDisable", "onStateChange", "onCollect", "onConsume", "onZoom"}));
    struct Step {
        std::function<void()> operation;
        Texts announced;
        OptionalText lastAction;
    };
    // The rows build on each other. Unlocking an unlocked box or setting values it already has
    // leaves no note and no last action. With two states, nextState goes from 0 to 1. A second
    // collect in a row is silent and the touch after it runs no onTouch, while consuming the box
    // makes it collectable anew.
    const Step steps[]{
        {[&] { box->preInteractionOccurred(); }, {"PRE_INTERACTION_OCCURRED", "run onTouchDown on box"}},
        {[&] { box->postInteractionOccurred(); }, {"POST_INTERACTION_OCCURRED", "run onTouchUp on box"}},
        {[&] { box->interactionOccurred(); }, {"INTERACTION_OCCURRED", "run onTouch on box"}},
        {[&] { box->unlock(); }, {}},
        {[&] { box->setCurrentState(0).setTouchable(true).setEnabled(true); }, {}},
        {[&] { box->lock(); }, {"LOCKED_CHANGED", "run onLock"}, "lock"},
        {[&] { box->unlock(); }, {"LOCKED_CHANGED", "run onUnlock on box"}, "unlock"},
        {[&] { box->setEnabled(false); }, {"ENABLED_CHANGED", "run onDisable"}, "disable"},
        {[&] { box->setEnabled(true); }, {"ENABLED_CHANGED", "run onEnable"}, "enable"},
        {[&] { box->nextState(); }, {"STATE_CHANGED", "run onStateChange"}, "changeState"},
        {[&] { box->setTouchable(false); }, {"TOUCHABLE_CHANGED"}, "setTouchable"},
        {[&] { box->collect(); }, {"COLLECTED", "run onCollect"}, "collect"},
        {[&] { box->collect(); }, {}, "collect"},
        {[&] { box->interactionOccurred(); }, {"INTERACTION_OCCURRED"}, "collect"},
        {[&] { box->zoom(); }, {"run onZoom"}, "zoom"},
        {[&] { box->consume(); }, {"PROGRESS_UPDATED", "CONSUMED", "run onConsume"}, "consume"},
        {[&] { box->collect(); }, {"COLLECTED", "run onCollect"}, "collect"},
    };
    for (const Step& step : steps) {
        step.operation();
        EXPECT_EQ(heard(), step.announced) << "step " << &step - steps;
        EXPECT_EQ(box->lastActionWithMe(), step.lastAction) << "step " << &step - steps;
    }
    // The last setEnabled call enabled the box, so collecting or consuming disabled it, and did so
    // without an ENABLED_CHANGED note.
    EXPECT_FALSE(box->consumed() || box->enabled());
    EXPECT_EQ(box->collectedTimestamp(), runtime().environment().wallTime());
}

TEST_F(LevelObjects, StatesWrapOnlyWhenTheyLoopAndAnyStateHasASound) {
    const Value dial = parseJson(R"({"stateCount": 4, "currentState": 3, "stateChangeSoundIdList": ["tick", "tock"]})");
    EXPECT_EQ(startWithItem(with(dial, R"({"loopStates": false})"))->nextState().currentState(), 3);

    const auto looping = startWithItem(dial);
    EXPECT_EQ(looping->nextState().currentState(), 0);
    EXPECT_EQ(looping->nextState().currentStateSoundId(), "tock");
    // State 2 is past the two sounds and the other values lie outside the four states, yet each
    // still yields a sound.
    for (const int state : {2, -1, std::numeric_limits<int>::max()})
        EXPECT_EQ(looping->setCurrentState(state).currentStateSoundId(), "tick");
    // A plain increment of the greatest int would overflow; the step from there lands on 0.
    EXPECT_EQ(looping->nextState().currentState(), 0);
}

TEST_F(LevelObjects, TheDataVersionChoosesAnItemsDefaults) {
    const Value door = parseJson(R"({"id": "door", "currentState": 1, "forceStateChange": false,
                                     "localeDependant": "ru", "onTouch": {"toLocation": "cellar"}})");
    for (const bool isOld : {true, false}) {
        const auto built = startWithItem(door, isOld ? "1.0" : "2.0");
        built->resetState();
        // With 1.0 a reset goes to state 0, with 2.0 back to the 1 of the record.
        EXPECT_EQ(built->currentState(), isOld ? 0 : 1);
        EXPECT_EQ(built->forceStateChange(), !isOld);
        EXPECT_EQ(built->localeDependant().has_value(), isOld);
        EXPECT_EQ(built->onTouchRedirectsToLocation(), isOld);
    }
}

TEST_F(LevelObjects, AToolKnowsWhatItUnlocksAndCombinesWith) {
    const auto tool = startWithItem(parseJson(R"({
        "unlocksItem": "door", "unlocksItems": ["chest"], "barCode": 4607, "collectSoundId": "",
        "combines": [{"withItem": "rope", "resultItem": "hook"},
                     {"withItem": "rope", "resultItem": "knot", "disableManualCombine": true}]})"));
    EXPECT_THAT(*tool->unlocksItems(), ElementsAre("door", "chest"));
    EXPECT_THAT(*tool->barCode(), ElementsAre("4607"));
    EXPECT_EQ(tool->collectSoundId(), "collect_common");
    // Both entries name the rope; the first one wins, so the result is hook and not knot.
    EXPECT_EQ(tool->combineWith("rope"), "hook");
    EXPECT_EQ(tool->combineWith("nail"), std::nullopt);
    EXPECT_FALSE(tool->canBeManuallyCombined());
}

TEST_F(LevelObjects, AnAnimationRunsItsActionsAtItsStartItsMarksAndItsEnd) {
    const Value moth =
        with(withActions(R"({"id": "moth"})", {"onStart", "onComplete", "onDisable"}), R"({"onProgress": [
        {"progress": 5, "action": [{"collectStars": ["early"]}]}, {"progress": 5, "action": [{"collectStars": ["late"]}]}]})");
    start(Record(smallLevel().record()).set("animItemList", List{moth}));
    auto& anim = *level->getAnimItemById("moth");
    // The repeated setPlaying adds no note, progress 4 matches no mark, and of the two entries at
    // 5 the later one runs. Taking complete back is announced but runs no action.
    anim.setPlaying(true).setPlaying(true).handleProgress(4).handleProgress(5).setComplete(true).setComplete(false);
    anim.setEnabled(false);
    EXPECT_THAT(heard(), ElementsAre("PLAYING_CHANGED", "run onStart", "run late", "COMPLETE_CHANGED", "run onComplete",
                                     "COMPLETE_CHANGED", "ENABLED_CHANGED", "run onDisable"));

    // Here the action's members stand beside progress instead of in an action list; the witness
    // then reads the name through flat().
    start(smallLevel(R"({"apiVersion": null, "animItemList": [
        {"id": "moth", "onProgress": [{"progress": 2, "collectStars": ["flat"]}]}, {"id": "bat"}]})"));
    level->getAnimItemById("moth")->handleProgress(2);
    EXPECT_THAT(heard(), ElementsAre("run flat"));
    EXPECT_EQ(errorOf([&] { level->getAnimItemById("bat")->handleProgress(2); }),
              "Progress actions are not specified!");
}

TEST_F(LevelObjects, OnlyALoopingSoundStaysPlaying) {
    start(Record(smallLevel().record())
              .set("soundItemList", List{withActions(R"({"id": "rain", "loop": true})", {"onStart"}),
                                         withActions(R"({"id": "bell"})", {"onStart"})}));
    // The second start is announced for both sounds. The rain is still playing by then, so onStart
    // does not run again; the bell has already fallen back to not playing, so it does.
    EXPECT_TRUE(level->getSoundItemById("rain")->setPlaying(true).setPlaying(true).playing());
    EXPECT_THAT(heard(), ElementsAre("PLAYING_CHANGED", "run onStart", "PLAYING_CHANGED"));
    EXPECT_FALSE(level->getSoundItemById("bell")->setPlaying(true).setPlaying(true).playing());
    EXPECT_THAT(heard(), ElementsAre("PLAYING_CHANGED", "run onStart", "PLAYING_CHANGED", "run onStart"));
}

TEST_F(LevelObjects, EveryConditionOfTheAskedTypeMustHold) {
    // The door has two unlock conditions, one for collect and none for consume. A type without
    // conditions is met, and so is the collect condition, which states no completed value, while
    // the safe is incomplete.
    start(smallLevel(R"({"itemList": [{"id": "dial"}, {"id": "door", "extraConditionList": [
        {"type": "unlock", "itemId": "dial", "currentState": 3, "locked": null, "miniGameId": "safe", "completed": false},
        {"type": "unlock", "miniGameId": "safe", "completed": true},
        {"type": "collect", "miniGameId": "safe"}]}]})"));
    const auto allows = [&](auto type) { return level->extraConditionMet(item("door")->extraConditionList(), type); };
    EXPECT_TRUE(allows("collect") && allows("consume"));
    item("dial")->setCurrentState(3);
    EXPECT_FALSE(allows("unlock"));
    level->getMiniGameById("safe")->complete();
    // The first condition states completed false for the safe but also names the dial, and it
    // holds with the safe complete: the item decides there.
    EXPECT_TRUE(allows("unlock"));
    item("dial")->setCurrentState(2);
    EXPECT_FALSE(allows("unlock"));
}

} // namespace
} // namespace escape
