/*
 * Plays the main menu through short scripts of taps, keys and waits, then checks visible layers,
 * opened links, pixels and level ids. A test sets its platform and configuration before startGame,
 * because the start is what takes them up. Calling startGame again within a test begins the game
 * anew, which lets one test compare two setups or check what outlives a restart.
 */
#include "devkit/signIn/ISignInModel.h"
#include "escape/views/lobby/LobbyTest.h"

namespace {

using namespace platform;

using MainMenu = support::LobbyTest;

TEST_F(MainMenu, OffersEachPlatformItsOwnControls) {
    const std::pair<PlatformKind, std::vector<std::string>> offers[] = {
        {PlatformKind::Desktop, {"rateBtn"}},
        {PlatformKind::Web, {"rateBtn"}},
        {PlatformKind::Ios, {"rateBtn", "followLbl", "followFbBtn", "followVkBtn", "gameListBtn"}},
        {PlatformKind::Android, {"rateBtn", "followLbl", "followFbBtn", "followVkBtn", "gameListBtn", "logoutBtn"}},
    };
    // A fresh start for each platform, so the controls of one round cannot linger into the next.
    for (const auto& [platform, expected] : offers) {
        options.platform = platform;
        startGame();
        std::vector<std::string> offered = {"rateBtn",     "followLbl", "followFbBtn", "followVkBtn",
                                            "gameListBtn", "loginBtn",  "logoutBtn"};
        // Starts from every candidate and drops what is not visible, keeping the order. The
        // expected lists must therefore follow the order of the candidates, and a control too many
        // fails the test just as a missing one does. Desktop, for example, must come down to
        // rateBtn alone.
        std::erase_if(offered, [&](const auto& layer) { return !shows(layer); });
        EXPECT_EQ(offered, expected);
    }
}

TEST_F(MainMenu, TheBackKeyAsksBeforeQuitting) {
    for (const auto platform : {PlatformKind::Desktop, PlatformKind::Android}) {
        options.platform = platform;
        startGame();
        // The first escape opens the question and the second closes it again without quitting.
        run("key escape \n expect text Quit the game? \n key escape \n expect no text Quit the game?");
        openSelector();
        // In the selector the same key leads back to the menu and asks nothing, which is why
        // exitBtn can be tapped right after it. Only the confirmed question ends the game.
        run("key escape \n wait 1 \n expect no text Quit the game? \n tap layer exitBtn \n tap layer okBtn");
        run("wait 2 \n expect exit");
    }
}

TEST_F(MainMenu, TheSwitchesAndTheSelectedLevelSurviveARestart) {
    // Reads one pixel of the button, four above its centre, so two states can be compared without
    // naming their colours.
    const auto faceOf = [&](const std::string& button) {
        const Point middle = layers(button).at(0)->globalBounds().center();
        return pixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y) - 4);
    };
    startGame();
    const Color musicOn = faceOf("musicBtn");
    run("tap layer localeBtn \n expect text Играть \n tap layer musicBtn \n tap layer sfxBtn \n wait 0.5");
    const Color musicOff = faceOf("musicBtn");
    EXPECT_NE(musicOn, musicOff);
    openSelector();
    // Rows count from zero, so this picks the third plaque from the top, expected back as level_2
    // after the restart.
    tap(*plaque(2));

    startGame();
    EXPECT_EQ(faceOf("musicBtn"), musicOff);
    // Both sound checks rest on the two switches tapped off before the restart: one silences the
    // music, the other the click of the tap on startBtn.
    run("expect text Играть \n expect no sound main \n tap layer startBtn \n expect no sound click_sound");
    run("wait for text Мастерская");
    EXPECT_EQ(selectedLevel(), "level_2");
}

TEST_F(MainMenu, SigningInDimsTheButtonAndThenSwapsIt) {
    options.platform = PlatformKind::Android;
    startGame();
    run("tap layer logoutBtn \n wait for text Login \n expect no text Logout");
    // The layer is held before signing in, so that the checks below look at this very button while
    // the answer is pending.
    const Layer login = layers("loginBtn").at(0);
    find<devkit::ISignInModel>()->signIn(); // the answer comes with the next frame
    // No frame has run since signIn, so the button must be dimmed and out of reach of touches at
    // once, not only when the answer arrives.
    EXPECT_EQ(login->alpha(), 0.5);
    EXPECT_FALSE(touchPointOf(*login));
    run("wait for text Logout \n expect no text Login");
    EXPECT_EQ(layers("logoutBtn").at(0)->alpha(), 1);
    run("tap layer logoutBtn \n wait for text Login \n tap layer loginBtn \n wait for text Logout");
}

TEST_F(MainMenu, LinksOpenTheirPagesAndALoneGameSkipsTheList) {
    const Record game{{"gameId", "ferry"},
                      {"storeURL", "https://example.org/ferry"},
                      {"enabled", true},
                      {"imageURL", "https://example.org/ferry.png"}};
    // With a single game in the list, tapping gameListBtn opens that game's store link directly
    // instead of showing a list of one.
    configure("modelFactory", "Array$showcaseItemList", List{game});
    options.platform = PlatformKind::Android;
    startGame();
    run(R"(tap layer rateBtn
           expect link id=larkmont
           tap layer followVkBtn
           expect link vk/
           tap layer followFbBtn
           expect link facebook/
           tap layer gameListBtn
           expect link example.org/ferry
           service network offline
           wait 2
           tap layer sfxBtn)");
    // The button was there to be tapped a moment ago; with the network offline it has to
    // disappear.
    EXPECT_FALSE(shows("gameListBtn"));
}

TEST_F(MainMenu, TheGameListSpacesItsTilesByThePanelThatTheConfigurationNames) {
    options.platform = PlatformKind::Android;
    configure("modelFactory", "Object$interstitialAd", Record{{"enabled", false}});
    // Read once, before the loop: each round then replaces the name in the same original text and
    // not in what the previous round wrote.
    const std::string config = readAppFile("factoriesConfig.json");
    for (const auto& [panel, spacing] : {std::pair{"larkmont", 244.0}, std::pair{"escape", 122.0}}) {
        writeAppFile("factoriesConfig.json",
                     replaceAll(config, "com.quorvane.larkmont.views.ui.gameList.GameListUI",
                                formatText("com.quorvane.{}.views.ui.gameList.GameListUI", panel)));
        startGame();
        run("tap layer gameListBtn\nwait 1");

        std::vector<double> tops;
        for (const auto& tile : layers("game_list_item"))
            tops.push_back(tile->globalBounds().y);
        // Layers come in drawing order, which need not be the order on the screen. Sorting makes
        // the first two entries neighbours, so their difference is the spacing of one tile.
        ranges::sort(tops);
        // Stops the test here when fewer than two tiles are shown, since the next line reads
        // tops[1].
        ASSERT_GE(tops.size(), 2u) << panel;
        EXPECT_NEAR(tops[1] - tops[0], spacing, 0.5) << panel;
    }
}

TEST_F(MainMenu, WithoutExitAndSelectorStartTakesTheirPlace) {
    startGame();
    // Measured while the exit button still exists; the second start below has none to measure.
    const double exitTop = layers("exitBtn").at(0)->globalBounds().y;

    configure("uiFactory", "Boolean$mainMenuExitButtonDisabled", true);
    configure("engineFactory", "Boolean$skipLevelSelector", true);
    startGame();
    // The start button has moved down until its bottom edge meets the line where the exit button
    // used to begin, give or take a pixel.
    EXPECT_NEAR(layers("startBtn").at(0)->globalBounds().bottom(), exitTop, 1);
    run("key escape \n expect no text Quit \n tap layer startBtn \n wait level");
    EXPECT_EQ(playedLevel(), "level_0");
}

} // namespace
