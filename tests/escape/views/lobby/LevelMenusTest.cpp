/*
 * Takes a level from the selector through its pause menu or a win and back to the lobby, checking
 * the panels, the results shown and what is remembered. enterLevel has to come first, as
 * completeAfter finishes the level being played and returns once the lobby has settled. The times
 * given to it decide the stars that litStars counts.
 */
#include "escape/models/level/ILevelModel.h"
#include "escape/views/lobby/LobbyTest.h"

namespace {

using namespace escape;

/// The pause menu and the level-complete screen.
class LevelMenus : public support::LobbyTest {
protected:
    LevelMenus() { useAssets("escape/audio/belfry"); }

    void enterLevel() {
        startGame();
        openSelector();
        run("tap layer startBtn \n wait level");
    }

    // The command takes milliseconds: 800 s are sent as 800000 and appear on the screen as
    // 00:13:20.
    void completeAfter(int seconds) {
        run(formatText("do level_current_complete time:{} \n wait lobby \n wait 1", seconds * 1000));
    }

    // Adds the five answers as 0 or 1, so it counts lit stars wherever they stand in the row.
    int litStars() const {
        const auto lit = [&](int star) { return shows(formatText("star{}", star)); };
        return lit(1) + lit(2) + lit(3) + lit(4) + lit(5);
    }
};

TEST_F(LevelMenus, PausingTwiceAndLeavingEndsAtTheSelector) {
    enterLevel();
    run("tap layer pauseBtn \n tap layer continueBtn \n wait 1");
    EXPECT_FALSE(shows("continueBtn"));

    run("tap layer pauseBtn \n tap layer localeBtn \n expect text Продолжить \n tap layer exitBtn");
    run("expect text Вернуться в меню? \n tap layer okBtn \n wait lobby \n expect text Гостевая комната");
    EXPECT_FALSE(shows("continueBtn"));
    EXPECT_EQ(playedLevel(), std::nullopt);
}

TEST_F(LevelMenus, TheConfirmationOfLeavingStandsAloneAndDecliningItBringsThePanelBack) {
    enterLevel();
    run("tap layer pauseBtn \n tap layer exitBtn \n wait 1 \n expect text Return to menu?");
    // The pause panel must be hidden while the question is open, and declining restores it without
    // resuming the level.
    EXPECT_FALSE(shows("continueBtn"));
    EXPECT_FALSE(shows("exitBtn"));

    run("tap layer closeBtn \n wait 1");
    EXPECT_TRUE(shows("continueBtn"));
    run("tap layer continueBtn \n wait 1");
    EXPECT_FALSE(shows("continueBtn"));
    EXPECT_NE(playedLevel(), std::nullopt);
}

TEST_F(LevelMenus, ReplayAsksAndThenForgetsTheLevelsProgress) {
    const auto carriesRope = [&] { return find<ILevelModel>()->getItemById("rope")->collected(); };
    enterLevel();
    run("do item_collect id:rope \n do level_exit \n wait lobby");
    // Declining the replay must leave the progress alone, so the rope is still carried after an
    // ordinary start. Accepting it below enters the level directly, without startBtn, and the rope
    // is gone.
    run("tap layer replayBtn \n tap layer closeBtn \n tap layer startBtn \n wait level");
    EXPECT_TRUE(carriesRope());
    run("do level_exit \n wait lobby \n tap layer replayBtn \n tap layer okBtn \n wait level");
    EXPECT_FALSE(carriesRope());
}

TEST_F(LevelMenus, AWinShowsItsOwnResultAndTheSelectorKeepsTheBest) {
    enterLevel();
    completeAfter(800);
    run("expect text 00:13:20 \n expect text Your place for speed \n expect text Top 525");
    EXPECT_EQ(litStars(), 4);
    EXPECT_FALSE(shows("shareFbBtn") || shows("shareVkBtn"));
    EXPECT_THAT(pixelAt(700, 570), support::isColor(0x446688, 8))
        << "the tower as it was left, not the level's picture";

    run("tap layer continueBtn \n wait 1 \n expect text rate the game \n tap layer closeBtn \n expect text 4/30");
    EXPECT_EQ(layers("completeIcon").size(), 1u);
    EXPECT_EQ(layers("lockedIcon").size(), 5u);

    // Without the level's own picture the second win must still show its result.
    removeAppFile("levels/level_0/images/levelComplete.jpg");
    run("tap layer startBtn \n wait level");
    completeAfter(3725);
    // 3725 s are one hour, two minutes and five seconds. The slower win earns a single star, yet
    // the selector still reads 4/30 because the earlier four are the best.
    run("expect text 01:02:05 \n expect text Top 1000");
    EXPECT_EQ(litStars(), 1);
    run("tap layer continueBtn \n wait 1 \n expect text 4/30");
}

TEST_F(LevelMenus, AWinCountsTheHiddenStarsFoundApartFromTheStarsForSpeed) {
    enterLevel();
    run("tap item star_bell \n wait 1 \n tap layer continue_btn \n wait 1");
    completeAfter(100);
    run("expect text For speed \n expect text Hidden stars found: 1/5");
    // The hidden star is counted in its own line, while all five lit stars come from finishing in
    // 100 s.
    EXPECT_EQ(litStars(), 5);
}

} // namespace
