/*
 * Plays walkthroughs over a level that the player has already begun and checks what they leave
 * behind. A scenario is ordered or set off by a tap or a bought hint, given time to load, and then
 * started; after that it advances by playStep or, where it is guided, by the player's own matching
 * tap. The usual pattern is to note the player's state, play, then stop or relaunch, and compare.
 * What survives depends on the kind of walkthrough: some are undone entirely, others count as the
 * player's progress and go on after a crash.
 */
#include "escape/commands/game/RulesTest.h"
#include "escape/models/alert/AlertModel.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"

namespace escape {
namespace {

class Walkthroughs : public RulesTest {
protected:
    Walkthroughs() {
        enter(attic);
        player()->addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_COMPLETE,
                                     MessageListener::unowned([this] { ++completions; }));
    }

    Ref<IScenarioPlayerModel> player() const { return find<IScenarioPlayerModel>(); }
    int step() const { return player()->currentStep(); }

    // The wait gives the chosen scenario time to load before the start is sent. It is separate
    // from play because a hint, a tap or a relaunch can choose the scenario as well.
    void loadAndStart() {
        wait(0.1);
        send(ScenarioViewMessage::START_PLAYBACK);
    }

    void play(const std::string& id) {
        order("scenario_playback_start id:" + id);
        loadAndStart();
    }

    void playStep() { send(ScenarioViewMessage::PLAY_NEXT_ACTION); }
    void stop() { send(ScenarioViewMessage::STOP_PLAYBACK); }

    // Playbacks that have ended during this test, including one that ended because its step threw.
    int completions = 0;
};

TEST_F(Walkthroughs, AnAutomaticOneShowsTheWayAndLeavesNoTrace) {
    touch("tube");
    touch("crowbar");
    const std::string before = state();
    send(ShowHintPopupViewMessage::BUY_HINT_CLICKED);
    loadAndStart();
    EXPECT_THAT(inventory(), ElementsAre("crowbar")) << "it starts from its own snapshot";
    // The player's own input is refused while an automatic walkthrough runs, so the view stays.
    nextView();
    EXPECT_EQ(view(), "attic_0");

    for (int played = 0; played < 4; ++played)
        playStep();
    EXPECT_FALSE(item("trunk")->locked());
    EXPECT_EQ(level()->collectedStarsCount(), 0);
    EXPECT_FALSE(level()->completed());
    // The stored record names no scenario, so a crash at this point would not bring the
    // walkthrough back.
    EXPECT_EQ(stored(levelKey())["currentScenarioId"], nullptr);

    const double playTime = stored(levelKey())["totalPlayTime"].toNumber();
    // Ten seconds pass inside the walkthrough, and the total saved after the stop must still equal
    // the one read here.
    wait(10);
    stop();
    EXPECT_EQ(inventory(), (Texts{"crowbar", "tube"}));
    EXPECT_TRUE(item("trunk")->locked());
    order("level_progress_save");
    EXPECT_EQ(level()->totalPlayTime(), playTime);
    EXPECT_EQ(stored(levelKey())["itemList"], parseJson(before)["itemList"]);
}

TEST_F(Walkthroughs, AGuidedOneMovesOnForItsOwnStepsOnly) {
    touch("tube");
    // The book sets off a guided walkthrough, which is why no order is needed.
    touch("book");
    loadAndStart();
    // None of these four actions is what step 0 waits for, so the count stays at 0. The crowbar
    // is, and moves it to 1.
    touch("rug");
    nextView();
    nextView();
    send(InventoryViewMessage::ZOOM_CLICKED, Record{{"id", "tube"}});
    EXPECT_EQ(step(), 0);

    touch("crowbar");
    EXPECT_EQ(step(), 1);
    // Step 1 waits for a zoom on the crowbar. Selecting it instead is refused and leaves the
    // selection empty.
    touchInInventory("crowbar");
    EXPECT_EQ(selection(), "");
    send(InventoryViewMessage::ZOOM_CLICKED, Record{{"id", "crowbar"}});
    EXPECT_EQ(step(), 2);
    playStep();
    EXPECT_EQ(step(), 3);
    playStep();
    EXPECT_EQ(step(), 4);
    nextView();
    stop();

    // The crowbar taken during the guided run stays with the player, but the walkthrough itself is
    // not resumed.
    relaunch();
    EXPECT_THAT(inventory(), ElementsAre("crowbar", "tube"));
    EXPECT_FALSE(player()->currentScenarioVo());
}

TEST_F(Walkthroughs, OneThatCountsAsProgressStartsAgainAfterACrash) {
    play("tour");
    relaunch();
    EXPECT_EQ(player()->playbackScenarioId(), "tour");
}

TEST_F(Walkthroughs, AGuidedOneThatCountsGoesOnAfterACrashFromTheStepThePlayerReached) {
    play("tour");
    touch("crowbar");
    relaunch();
    loadAndStart();
    EXPECT_EQ(step(), 1);
    EXPECT_THAT(inventory(), ElementsAre("crowbar"));

    send(InventoryViewMessage::ZOOM_CLICKED, Record{{"id", "crowbar"}});
    playStep();
    playStep();
    ASSERT_EQ(step(), 4);
    const std::string shown = view();
    // The last step is the player's turn of the view. The crash follows at once, without a stop,
    // so the ending has to hold without one.
    nextView();
    relaunch();
    loadAndStart();
    EXPECT_FALSE(player()->currentScenarioVo()) << "it was carried out to its end";
    EXPECT_NE(view(), shown);
    EXPECT_EQ(stored(levelKey())["currentScenarioId"], nullptr);
    EXPECT_THAT(inventory(), ElementsAre("crowbar"));
}

TEST_F(Walkthroughs, AGuidedStepOfAnAutomaticOneIsFinishedByThePlayer) {
    play("glance");
    playStep();
    touch("ladder");
    EXPECT_EQ(completions, 1);
    stop();

    order("scenario_playback_start id:pry");
    touch("tube");
    EXPECT_THAT(inventory(), IsEmpty()) << "taps are refused while the next one loads";
}

TEST_F(Walkthroughs, OneWithoutASnapshotReturnsToItsOwnStart) {
    play("pry");
    stop();
    // The tube is taken between the two walkthroughs. Going back to the start of the first one
    // would lose it.
    touch("tube");
    play("glance");
    playStep();
    stop();
    EXPECT_EQ(view(), "attic_0");
    EXPECT_THAT(inventory(), ElementsAre("tube"));
}

TEST_F(Walkthroughs, TheStateThatOneStartsFromIsNeverStoredAsThePlayers) {
    touch("tube");
    play("on_the_roof"); // entering the roof collects a star, which is a save point
    // The relaunch comes while the walkthrough is running, so a wrongly stored roof would show up
    // here as the view.
    relaunch();
    EXPECT_EQ(view(), "attic_0");
    EXPECT_THAT(inventory(), ElementsAre("tube"));
    play("on_the_roof");
    stop();
    EXPECT_FALSE(level()->isStarCollected("moon")) << "a walkthrough earns no star";
}

TEST_F(Walkthroughs, OneWhoseStepFailsEndsThere) {
    play("broken_step");
    // The error still reaches the caller, and the playback is counted as completed all the same.
    EXPECT_THROW(playStep(), Error);
    EXPECT_EQ(completions, 1);
}

TEST_F(Walkthroughs, OneThatCannotBePlayedIsToldAndPlayGoesOn) {
    const std::string before = state();
    const auto alert = find<IAlertModel>("game");
    for (const std::string id : {"no_file", "no_steps", "unknown_alias", "unknown_place", "broken_entry"}) {
        order("scenario_playback_start id:" + id);
        wait(0.1);
        // The failure has to end in the alert, not among the uncaught errors.
        EXPECT_THAT(takeUncaughtErrors(), IsEmpty()) << id;
        ASSERT_TRUE(alert->isShown()) << id;
        EXPECT_THAT(alert->alertVo()->text().value_or(""), HasSubstr("could not be loaded")) << id;
        alert->ok();
        EXPECT_EQ(state(), before) << id;
    }
    touch("crowbar");
    // After five failed loads the hints still follow the player's progress.
    EXPECT_EQ(find<IHintListModel>()->suitableHint()->id(), 3);
}

} // namespace

} // namespace escape
