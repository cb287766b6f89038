/*
 * Exercises the models around a playing session: the walkthrough player and recorder, the
 * play-time counter, the inactivity timer and the undo history. A case fetches its model through
 * watch(), which also puts it under the witness, so heard() lists its messages in order. Timers
 * advance through wait(), the play-time counter through shiftWallTime().
 */
#include "escape/models/level/SmallLevel.h"

#include "escape/commands/CommandAliases.h"
#include "escape/models/inactivity/InactivityTimerModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/snapshotHistory/SnapshotHistoryModel.h"
#include "escape/models/time/SessionPlayTimeModel.h"

namespace escape {
namespace {

using Session = LevelTest;

class KnockCommand final : public AbstractCommand {};

// The alias has to exist before an action is resolved: preparePlayback throws for a command such
// as dance that has none.
Ref<ScenarioVo> scenarioOf(const char* text) {
    CommandAliases::instance().add("knock", classOf<KnockCommand>);
    return make<ScenarioVo>(parseJson(text));
}

TEST_F(Session, AWalkthroughResolvesOneStepAtATime) {
    const auto player = watch<IScenarioPlayerModel>();
    // The first action takes autoPlay from config; the second overrides it with false and still
    // gets the duration of 500. Words after the command in name:value form become its data, so
    // knock alone has none.
    player->setIsPreparing(true).preparePlayback(scenarioOf(R"({
        "id": "intro", "config": {"actionAutoPlay": true, "actionDuration": 500, "showGameTexts": false},
        "scenarioActionList": [{"action": "knock"}, {"action": "knock id:door text:null", "autoPlay": false}]})"));
    EXPECT_TRUE(player->isPreparing() && player->hasNextAction() && player->currentAction()->autoPlay);
    EXPECT_EQ(player->currentActionCommandClass(), classOf<KnockCommand>);
    EXPECT_TRUE(player->currentActionCommandData().isNull());

    player->startPlayback().gotoNextAction();
    EXPECT_FALSE(player->isPreparing() || player->hasNextAction() || player->currentAction()->autoPlay);
    EXPECT_EQ(player->currentAction()->duration, 500);
    EXPECT_EQ(toJson(player->currentActionCommandData()), R"({"id":"door","text":""})");
    EXPECT_TRUE(player->playbackComplete().playing());

    std::string stopped;
    // The id is read inside the message, because listeners must still find it there at that
    // moment.
    player->addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STOPPED,
                               MessageListener::unowned([&] { stopped = player->playbackScenarioId(); }));
    // The config's showGameTexts false holds for the playback and is gone after the stop.
    EXPECT_TRUE(player->stopPlayback().showGameTexts());
    EXPECT_EQ(stopped, "intro");
    EXPECT_THAT(heard(), ElementsAre("PLAYBACK_READY", "PLAYBACK_STARTED", "GOTO_NEXT_ACTION", "PLAYBACK_COMPLETE",
                                     "PLAYBACK_STOPPED"));
}

TEST_F(Session, AWalkthroughThatCannotBeginIsNeverReady) {
    const auto player = watch<IScenarioPlayerModel>();
    EXPECT_THROW(player->preparePlayback(scenarioOf("{}")), Error);
    EXPECT_THROW(player->preparePlayback(scenarioOf(R"({"scenarioActionList": [{"action": "dance"}]})")), Error);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Session, ARecordingBecomesAScenarioFile) {
    const auto player = watch<IScenarioPlayerModel>();
    const auto startRecord = [&] { player->startRecord(ScenarioConfigVoBuilder().build(), Record{{"id", "study"}}); };
    EXPECT_EQ(errorOf([&] { player->addScenarioAction({}); }), "You should start record before adding new action!");
    startRecord();
    player->addScenarioAction(Record{{"action", "knock"}});
    // A second start throws and leaves the running recording intact, as the knock in the result
    // shows.
    EXPECT_THROW(startRecord(), Error);
    EXPECT_EQ(player->stopRecord(), parseJson(R"({"config": {"actionDuration": 2000, "actionAutoPlay": true},
        "startFromSnapshot": {"id": "study"}, "scenarioActionList": [{"action": "knock"}]})"));
    // Stopping without a recording returns null but still announces RECORD_COMPLETE, hence the two
    // below.
    EXPECT_TRUE(player->stopRecord().isNull());
    EXPECT_THAT(heard(), ElementsAre("RECORD_STARTED", "RECORD_COMPLETE", "RECORD_COMPLETE"));
}

TEST_F(Session, PlayTimeCountsOnlyBetweenAStartAndItsStop) {
    const auto counter = watch<ISessionPlayTimeModel>();
    auto& clock = runtime().environment();
    EXPECT_EQ(counter->stop().sessionPlayTime(), 0);
    counter->start();
    clock.shiftWallTime(5);
    // Five seconds count as 5000 milliseconds, and the second stop adds nothing.
    EXPECT_EQ(counter->stop().stop().sessionPlayTime(), 5000);
    counter->start();
    clock.shiftWallTime(-3600);
    // A clock set back by an hour during play must not reduce the total.
    EXPECT_EQ(counter->stop().sessionPlayTime(), 5000);
}

TEST_F(Session, EveryStartCountsTheWholeInactivityAnew) {
    const auto inactivity = watch<IInactivityTimerModel>();
    inactivity->stop().start();
    wait(40);
    inactivity->pause();
    wait(30);
    inactivity->start();
    // Nothing fires 59 seconds after the new start, but the hint does by 61. Had the 40 seconds
    // before the pause counted, it would have come about 20 seconds in.
    wait(59);
    EXPECT_THAT(heard(), ElementsAre("FLASH_HINT_ACTIVE", "FLASH_HINT_STARTED", "FLASH_HINT_STARTED"));
    wait(2);
    EXPECT_THAT(heard(), ElementsAre("FLASH_HINT_INACTIVE"));
}

TEST_F(Session, TheFirstTimeHintWaitsThreeSecondsAtLeast) {
    for (const auto& [configured, seconds] : {std::pair(1000, 3), std::pair(5000, 5)}) {
        factory->mapToValue<int>(configured, "firstTimerHintDelay");
        const auto inactivity = watch<IInactivityTimerModel>();
        inactivity->startFirstTimerHintTimer();
        // Waits until 0.1 seconds before the expected moment, then goes 0.1 beyond it; a
        // configured 1000 is raised to 3 seconds.
        wait(seconds - 0.1);
        EXPECT_THAT(heard(), ElementsAre("FIRST_TIME_HINT_STARTED"));
        wait(0.2);
        inactivity->stop();
        EXPECT_THAT(heard(), ElementsAre("FIRST_TIME_HINT_INACTIVE", "FIRST_TIME_HINT_ACTIVE", "FLASH_HINT_ACTIVE"));
    }
}

TEST_F(Session, UndoKeepsTheNinetyNineNewestSnapshots) {
    const auto history = watch<ISnapshotHistoryModel>();
    for (int snapshot = 1; snapshot <= 150; ++snapshot)
        history->add(snapshot);
    // Undo returns 150 down to 52, which is 99 snapshots; 51 and older are gone, so the next undo
    // gives null.
    for (int snapshot = 150; snapshot > 51; --snapshot)
        ASSERT_EQ(history->undo(), Value(snapshot));
    EXPECT_TRUE(history->undo().isNull());
}

} // namespace
} // namespace escape
