/*
 * Plays the attic level to check how hints are chosen, paid for and carried out. The suitable hint
 * follows from the level's state, so the tests bring one up by playing: 2 at the start, 3 once the
 * crowbar is taken, 4 after it is used on the trunk, and 1 inside the dial's mini-game. Coins and
 * purchased flags then tell whether a hint was charged. Some tests rewrite level files first,
 * which must happen before the game loads them.
 */
#include "escape/commands/game/RulesTest.h"
#include "escape/models/alert/AlertModel.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/textHint/TextHintModel.h"
#include "escape/models/user/IUserModel.h"

namespace escape {
namespace {

class HintPlay : public RulesTest {
protected:
    // Gives 0 when no hint suits, so that a test can compare plain numbers without handling a null
    // hint.
    int suitable() const {
        const auto hint = find<IHintListModel>()->suitableHint();
        return hint ? hint->id() : 0;
    }

    int coins() const { return find<IUserModel>()->coins(); }
    OptionalText shownText() const { return find<ITextHintModel>()->text(); }
    void buy() { send(ShowHintPopupViewMessage::BUY_HINT_CLICKED); }
};

TEST_F(HintPlay, ATextIsPaidForOnce) {
    enter(attic);
    order("coins_set_amount amount:0");
    buy();
    EXPECT_FALSE(shownText());

    order("coins_set_amount amount:2");
    buy();
    EXPECT_EQ(shownText(), "take_the_crowbar");
    send(TextHintViewMessage::TOUCHED, Record{{"text", ""}});
    EXPECT_FALSE(shownText());

    // Both the balance and the purchase have to survive the restart. The first purchase took the
    // coins from 2 to 1, and the second shows the same text and leaves 1.
    relaunch();
    buy();
    EXPECT_EQ(shownText(), "take_the_crowbar");
    EXPECT_EQ(coins(), 1);
}

TEST_F(HintPlay, AWalkthroughIsPaidForOnlyOnceItHasLoaded) {
    enter(attic);
    touch("crowbar");
    ASSERT_EQ(suitable(), 3);
    order("coins_set_amount amount:1");
    const std::string walkthrough = "levels/level_1/scenarios/pry.json";
    const std::string sound = readAppFile(walkthrough);
    // The cut-off JSON makes loading fail. The player then gets an alert and keeps the coin, and
    // the hint stays unpurchased.
    writeAppFile(walkthrough, "{\"scenarioActionList\": [");
    buy();
    wait(0.1);
    EXPECT_TRUE(find<IAlertModel>("game")->isShown());
    EXPECT_EQ(coins(), 1);
    EXPECT_FALSE(find<IHintListModel>()->getModelById(3)->purchased());

    find<IAlertModel>("game")->ok();
    writeAppFile(walkthrough, sound);
    buy();
    EXPECT_EQ(coins(), 1) << "not before it has loaded";
    wait(0.1);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(find<IHintListModel>()->getModelById(3)->purchased());
}

TEST_F(HintPlay, AVideoBoughtOfflineCanBeWatchedLater) {
    options.platform = PlatformKind::Android;
    enter(attic);
    touch("crowbar");
    use("crowbar", "trunk");
    ASSERT_EQ(suitable(), 4);
    // Two attempts follow, and only their total cost of one coin is checked, not which of them
    // takes it.
    const int before = coins();

    run("service network offline\nwait 1");
    buy();
    EXPECT_NE(gameState(), GameState::HINT_VIDEO);
    run("service network online\nwait 1");
    buy();
    EXPECT_EQ(gameState(), GameState::HINT_VIDEO);
    EXPECT_EQ(coins(), before - 1);
    send(HintVideoViewerViewMessage::COMPLETE);
    EXPECT_EQ(gameState(), GameState::HINT_VIDEO_EXIT);
}

TEST_F(HintPlay, ACommandLineSolvesTheOpenMiniGame) {
    enter(attic);
    touch("dial");
    fade();
    ASSERT_EQ(suitable(), 1);
    // Buying solves the mini-game, but the gate opens only when the mini-game's screen has closed.
    buy();
    EXPECT_TRUE(item("gate")->locked());
    closeMiniGame();
    EXPECT_FALSE(item("gate")->locked());
    EXPECT_EQ(suitable(), 2);
}

TEST_F(HintPlay, TheBannerWaitsUntilThePlayerStopsMakingProgress) {
    // The delay is in milliseconds and starts anew with progress. The crowbar is taken at 5 s, so
    // at 14 s only 9 s have passed since then and no banner is due. At 16 s it is 11 s, and the
    // banner has been shown.
    configure("modelFactory", "int$firstTimerHintDelay", 10'000);
    enter(attic);
    wait(5);
    touch("crowbar");
    wait(9);
    EXPECT_FALSE(find<ISettingsModel>()->useHintBannerShownFirstTime());
    wait(2);
    EXPECT_TRUE(find<ISettingsModel>()->useHintBannerShownFirstTime());
}

TEST_F(HintPlay, OneForAMissingMiniGameIsReportedAtTheStart) {
    writeAppFile("levels/level_1/hints.json",
                 R"({"hintList": [{"conditionList": [{"inMiniGame": "chess"}], "action": {}}]})");
    EXPECT_THAT(errorOf([&] { enter(attic); }),
                HasSubstr("Minigame specified in hints.json is missing in the level: chess"));
    takeUncaughtErrors();
}

TEST_F(HintPlay, ACommandLineThatRunsItsOwnHintIsRefusedAndPlayGoesOn) {
    std::string hints = readAppFile("levels/level_1/hints.json");
    // Inserts the new hint before the first object of the list, with a trailing comma to keep the
    // JSON valid. This needs a list that already holds a hint.
    hints.insert(
        hints.find('{', hints.find('[')),
        R"({"id": 99, "action": {"executeCommandAlias": ["hint_action_execute id:99", "item_collect id:tube"]}},)");
    writeAppFile("levels/level_1/hints.json", hints);
    enter(attic);
    // Hint 99 runs itself in its first line, which would never end. Only that line is refused; the
    // second one still collects the tube.
    const Texts lines = linesOf([&] { order("hint_action_execute id:99"); });
    EXPECT_THAT(lines, Contains(testing::StartsWith("Cannot run 'hint_action_execute'")));
    EXPECT_EQ(inventory(), Texts{"tube"}) << "the lines after the refused one ran";
    touch("crowbar");
    EXPECT_EQ(inventory(), (Texts{"crowbar", "tube"}));
}

TEST_F(HintPlay, OneForAMissingObjectIsPassedOverAndTheTapIsStored) {
    std::string hints = readAppFile("levels/level_1/hints.json");
    // Both hints go in front of the others, so they are examined before hint 3. Unlike a missing
    // mini-game under "inMiniGame", which stops the level from starting, these conditions only log
    // a line and the search goes on.
    hints.insert(hints.find('{', hints.find('[')), R"({"id": 7, "conditionList": [{"itemId": "ghost"}], "action": {}},
        {"id": 8, "conditionList": [{"miniGameId": "chess", "completed": false}], "action": {}},)");
    writeAppFile("levels/level_1/hints.json", hints);
    enter(attic);
    const Texts lines = linesOf([&] { touch("crowbar"); });
    EXPECT_THAT(lines, Contains(HasSubstr("hint 7")));
    EXPECT_THAT(lines, Contains(HasSubstr("hint 8")));
    EXPECT_EQ(suitable(), 3);

    // The restart shows that the tap was stored although two hints failed during it.
    relaunch();
    EXPECT_EQ(inventory(), Texts{"crowbar"});
}

} // namespace

} // namespace escape
