/*
 * Plays through the lobby's promotions, sharing, rating prompt and clearing of progress on an
 * Android setup. Promoted pictures come from a local server and are plain red, so a single pixel
 * tells whether one is on screen. Links are recorded by a virtual desktop instead of being opened.
 * Several tests start the game anew to show that a result came from storage and not from memory.
 */
#include "escape/models/level/ILevelModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/user/IUserModel.h"
#include "game/GameTest.h"
#include "platform/io/Files.h"
#include "platform/window/Desktop.h"
#include "support/LoopbackServer.h"
#include "support/MediaFiles.h"

namespace escape {
namespace {

using namespace support;

class LobbyCommands : public GameTest {
protected:
    LobbyCommands() {
        useAssets("escape/contexts/closet");
        options.platform = PlatformKind::Android;
    }

    /// Serves every promoted game's pictures, all in one red, and makes a promotion due after level_0.
    void servePromotions() {
        const TemporaryFolder folder;
        makePicture(folder.path / "red.png", "red", 740, 200);
        const std::string picture(asText(readFile(folder.path / "red.png")));
        // One PNG is served under every name, the .jpg ones too.
        for (const char* name : {"saltmarsh_icon.png", "last_lighthouse_banner.jpg", "last_lighthouse_poster.jpg"})
            server.serve(std::string("/static/promo/") + name, picture);

        const std::string file = "factoriesConfig_android.json";
        // Sends the picture requests to the local server, then moves the promotion from level_2 to
        // level_0 so that a single win brings it up. This edits the app's file, so it has to come
        // before the game starts.
        const auto local = replaceAll(readAppFile(file), "https://static.invalid/plexmoor/wendrick", server.url());
        writeAppFile(file, replaceAll(local, "level_2", "level_0"));
    }

    void win() {
        startLevel("level_0");
        run("do level_current_complete\nwait lobby");
    }

    Ref<ILevelDataModel> level(const std::string& id) const {
        return find<ILevelDataListModel>("main")->getModelById(id);
    }
    // Casting to a reference throws if the desktop is not the virtual one, so a wrong setup shows
    // at once.
    static auto& openedLinks() { return dynamic_cast<VirtualDesktop&>(runtime().desktop()).openedLinks; }

    LoopbackServer server;
};

TEST_F(LobbyCommands, TheGameListShowsItsGamesAndOpensAStorePageUnlessItWasScrolled) {
    servePromotions();
    startGame();
    run("tap layer gameListBtn\nwait 1\nexpect text Saltmarsh");
    EXPECT_THAT(pixelAt(480, 320), isColor(0xFF0000, 8));

    // The drag is only 60 units long, but it must count as scrolling and open no page. The tap
    // afterwards does open one.
    run("drag 1390 560 1390 500\nwait 1");
    EXPECT_THAT(openedLinks(), IsEmpty());
    run("tap 1390 260\nexpect link id=saltmarsh&referrer=utm_source%3DLarkmont");
    run("tap layer closeBtn\nwait 1\ntap layer startBtn");
}

TEST_F(LobbyCommands, TheBannerEndsTheLevelListWhileOnline) {
    servePromotions();
    startGame();
    // Two long drags bring up the end of the list, where the banner stands after the levels.
    run("tap layer startBtn\nwait 1\ndrag 480 1000 480 150\nwait 1\ndrag 480 1000 480 150\nwait 1");
    EXPECT_THAT(pixelAt(480, 900), isColor(0xFF0000, 8));
    run("tap 480 900\nexpect link id=last_lighthouse");
}

TEST_F(LobbyCommands, AWinIsStoredAtOnceAndOnlyItsScreenWaitsForThePromotion) {
    servePromotions();
    win();
    EXPECT_THAT(pixelAt(960, 400), isColor(0xFF0000, 8));
    run("tap layer downloadBtnPlaceHolder\nexpect link id=last_lighthouse");

    // The game starts again while the promotion is still open, so the win and the unlocked level_1
    // must already have been stored.
    startGame();
    EXPECT_EQ(level("level_0")->completeTimes(), 1);
    EXPECT_FALSE(level("level_1")->locked());

    run("tap layer closeBtn\nwait 1");
    win();
    run("tap layer closeBtn\nwait 1\ntap layer continueBtn");
    EXPECT_EQ(level("level_0")->completeTimes(), 2);
}

TEST_F(LobbyCommands, APromotionWithoutItsScreenCountsAsDisabled) {
    servePromotions();
    // Replaces the screen's factory entry with a value that cannot make one. The win must then
    // lead straight on, and the count of promotions watched stays 0.
    configure("uiFactory", "com.quorvane.escape.views.ui.interstitialAd.IInterstitialAdUI", "not a screen");
    win();
    run("tap layer continueBtn");
    EXPECT_EQ(find<IUserModel>()->totalLvlCompleteInterstitialAdsWatched(), 0);
}

TEST_F(LobbyCommands, TheFirstLevelsWinCanBeSharedAndAsksForARating) {
    configure("modelFactory", "Boolean$socialFbBtnOnLevelComplete", true);
    win();
    run("tap layer shareFbBtn\nwait 1");
    EXPECT_THAT(logLines(), Contains(HasSubstr("sharing: Facebook")));

    // The rating prompt appears only after leaving the win screen, and agreeing to it opens the
    // game's own page.
    run("tap layer continueBtn\nwait 1\nexpect text Enjoying\ntap layer okBtn\nexpect link id=larkmont\nwait 1");
    run("tap layer shareBtn\nwait 1");
    EXPECT_THAT(logLines(), Contains(HasSubstr("sharing: sheet")));
    // Offline, the same button shows a message about the connection.
    run("service network offline\nwait 1\ntap layer shareBtn\nwait 1\nexpect text no Internet connection");
}

TEST_F(LobbyCommands, ClearingAnotherLevelByAliasLeavesThisOneSaving) {
    startLevel("level_0");
    // Clears level_1 while level_0 is being played. The interaction that follows must still be
    // saved, so clearing may not switch off saving for the open level.
    run("do in game level_progress_clear levelId:level_1\ndo item_interact id:key");
    // The new start drops the models, so the collected key can only come from storage.
    startGame();
    startLevel("level_0");
    EXPECT_EQ(find<ILevelModel>()->getItemById("key")->collected(), true);
}

TEST_F(LobbyCommands, ClearingAtTheStartErasesThePlayersDataAndGoesOn) {
    win();
    run("do coins_set_amount amount:25");
    // The setting is read at the next start, after the win and the 25 coins have been made. Both
    // are erased, and the player is back at the initial 3 coins.
    configure("engineFactory", "Boolean$clearCacheOnStart", true);
    startGame();
    EXPECT_EQ(find<IUserModel>()->coins(), 3);
    EXPECT_FALSE(level("level_0")->isComplete());
}

} // namespace
} // namespace escape
