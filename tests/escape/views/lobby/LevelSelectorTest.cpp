/*
 * Opens the lobby's list of levels and checks selection, padlocks, chapters, layout and the
 * advertising banner at its end. Files and configuration are put in place before the game starts,
 * and openSelector follows startGame. Rows are addressed by their position in the list, which
 * matches the number in a level's id only as long as no level is disabled.
 */
#include "escape/views/lobby/LobbyTest.h"
#include "platform/io/Files.h"
#include "support/LoopbackServer.h"
#include "support/MediaFiles.h"

namespace {

using namespace platform;

class LevelSelector : public support::LobbyTest {
protected:
    void open() {
        startGame();
        openSelector();
    }

    double topOf(size_t row) const { return plaque(row)->globalBounds().y; }
};

TEST_F(LevelSelector, ATapSelectsALevelButTheEndOfAScrollDoesNot) {
    open();
    // The row of the selected level takes no touches; it becomes touchable again once another is
    // selected.
    EXPECT_FALSE(plaque(0)->touchable());
    const Point start = plaque(3)->globalBounds().center();
    const double before = topOf(3);
    // Pulls the list up by 200, and the row must follow by the same amount. The finger is released
    // over a row, which must not count as a tap, so level_0 stays selected.
    drag(start, start - Point{0, 200});
    wait(1);
    EXPECT_NEAR(topOf(3), before - 200, 1);
    EXPECT_EQ(selectedLevel(), "level_0");

    tap(*plaque(3));
    EXPECT_EQ(selectedLevel(), "level_3");
    EXPECT_TRUE(plaque(0)->touchable());

    scrollToEnd();
    tap(*plaque(5));
    open();
    EXPECT_LT(plaque(5)->globalBounds().bottom(), 1080) << "the list opens at the selected level";
}

// Any level may be started; a padlock marks one that the story has not reached, and only the next one opens on a win.
TEST_F(LevelSelector, APadlockedLevelSaysThatTheStoryHasNotReachedItAndStartsAllTheSame) {
    open();
    EXPECT_FALSE(shows("aheadNote"));
    tap(*plaque(2));
    run("expect text has not reached this room");
    EXPECT_TRUE(shows("aheadNote"));
    run("tap layer startBtn \n wait level");
    EXPECT_EQ(playedLevel(), "level_2");

    run("do level_current_complete time:500000 \n wait lobby \n wait 1 \n tap layer continueBtn \n wait 1");
    run("expect no text has not reached this room");
    // Winning level_2 opens only level_3. Level_1, which was passed over, keeps its padlock, as
    // the last two taps confirm.
    EXPECT_EQ(layers("lockedIcon").size(), 5u) << "the Purple Room opens, the ward stays ahead";
    tap(*plaque(3));
    run("expect no text has not reached this room");
    tap(*plaque(1));
    run("expect text has not reached this room");
}

TEST_F(LevelSelector, ALevelUnderConstructionIsOnlyAnnounced) {
    open();
    scrollToEnd();
    tap(*plaque(6));
    run("expect text under construction \n key escape \n wait 1 \n expect no text under construction");
    EXPECT_EQ(selectedLevel(), "level_0");
    EXPECT_TRUE(shows("replayBtn"));
}

TEST_F(LevelSelector, ChaptersGetAHeaderAndMoreRoomAndDisabledLevelsNoRow) {
    // Level_1 is disabled, so four rows remain in two chapters. With five stars to a level, 0/15
    // covers levels 0, 2 and 3, and 0/5 covers level_3 alone: level_6, being under construction,
    // adds nothing.
    writeAppFile("lobby/data.json", R"({"levels": [
        {"id": "level_0", "initiallyLocked": false}, {"id": "level_1", "enabled": false}, {"id": "level_2"},
        {"id": "level_3", "chapter": 1}, {"id": "level_6", "chapter": 1, "underConstruction": true}]})");
    open();
    EXPECT_EQ(layers("levelNameBtn").size(), 4u);
    EXPECT_EQ(layers("chapterContainer").size(), 2u);
    EXPECT_EQ(layers("lockedIcon").size(), 3u);
    EXPECT_NEAR(topOf(1) - topOf(0), 190, 0.01);
    // These neighbours belong to different chapters, and the header adds 38 to the usual distance
    // of 190.
    EXPECT_NEAR(topOf(2) - topOf(1), 228, 0.01);
    run("expect text Chapter 2 \n expect text 0/15 \n expect text 0/5 \n expect no text Treatment Ward");
    run("tap layer chapterStarLbl \n expect text the more stars you earn");
}

TEST_F(LevelSelector, StaysWholeInEveryWindow) {
    open();
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}, {1920, 1080}}) {
        run(formatText("resize {}x{} \n wait 0.1", width, height));
        // The 1920 by 1080 layout is fitted whole and centred. For 1024x768 the scale is 0.533 and
        // the corner is at (0, 96), so the button is expected near (896, 612).
        const double scale = std::min(width / 1920.0, height / 1080.0);
        const Point corner{(width - 1920 * scale) / 2, (height - 1080 * scale) / 2};
        const auto start = touchPointOf(*layers("startBtn").at(0));
        ASSERT_TRUE(start) << width;
        EXPECT_NEAR(start->x, corner.x + 1680 * scale, 8) << width;
        EXPECT_NEAR(start->y, corner.y + 968 * scale, 8) << width;
    }
}

TEST_F(LevelSelector, TheBannerShowsAGameWhileOnlineAndOpensItsPage) {
    const support::TemporaryFolder folder;
    support::makePicture(folder.path / "ferry.png", "red", 740, 200);
    support::LoopbackServer server;
    server.serve("/ferry.png", std::string(asText(readFile(folder.path / "ferry.png"))));
    const Record game{{"gameId", "ferry"},
                      {"storeURL", "https://example.org/ferry"},
                      {"enabled", true},
                      {"imageURL", server.url("/ferry.png")},
                      {"chance", 1}};
    configure("modelFactory", "Array$crossPromoGameList", List{game});
    options.platform = PlatformKind::Android;

    startGame();
    run("service network offline \n wait 2");
    // The banner's game is certain to be drawn with a chance of 1, so only the lost connection can
    // explain its absence here.
    openSelector();
    EXPECT_FALSE(shows("imageHolder"));
    run("tap layer shareBtn \n expect text no Internet connection \n tap layer okBtn");

    // The selector is closed and opened again, so that the banner is looked for in a list opened
    // while online.
    run("service network online \n key escape \n wait 2");
    openSelector();
    scrollToEnd();
    const Point picture = layers("imageHolder").at(0)->globalBounds().center();
    EXPECT_THAT(pixelAt(static_cast<int>(picture.x), static_cast<int>(picture.y)), support::isColor(0xFF0000, 6));
    // Scrolling that begins on the picture must not open the page. The list is already at its end
    // and has to settle back there, since the same point is tapped afterwards.
    drag(picture, picture - Point{0, 80});
    wait(1);
    // No link has been opened yet, so the command that expects one has to fail.
    EXPECT_THROW(run("expect link ferry"), Error);
    tap(picture);
    run("expect link example.org/ferry");
}

TEST_F(LevelSelector, NoBannerWhenTheDrawGivesNoGame) {
    // The same kind of game with a chance of 0 can never be drawn, so the end of the list stays
    // without a picture.
    const Record game{{"gameId", "ferry"}, {"storeURL", "https://example.org/ferry"}, {"enabled", true}, {"chance", 0}};
    configure("modelFactory", "Array$crossPromoGameList", List{game});
    options.platform = PlatformKind::Android;

    open();
    scrollToEnd();
    EXPECT_FALSE(shows("imageHolder"));
}

} // namespace
