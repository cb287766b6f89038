/*
 * Runs the game as a whole, from start-up through the lobby into a level and back, on several
 * platforms and with files damaged or removed. Options, settings and app files are changed first,
 * then the game is started, driven by script lines, and judged by its models, visible texts, log
 * and exit code. A test may start the game more than once; the local store outlives such a
 * restart, which is how the tests tell stored data from data in memory. The main, lobby and game
 * contexts have models of their own, so orders and lookups may have to name one.
 */
#include "escape/commands/common/AlertCommands.h"
#include "escape/commands/common/PauseCommands.h"
#include "escape/models/StoreKeys.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/resources/IResourceModels.h"
#include "escape/models/state/StateModel.h"
#include "escape/models/user/IUserModel.h"
#include "escape/views/mediators/LobbyViewMessages.h"
#include "game/GameTest.h"
#include "platform/io/AssetLoader.h"
#include "platform/io/LocalStore.h"

namespace escape {
namespace {

using namespace support;

class Flow : public GameTest {
protected:
    Flow() { useAssets("escape/contexts/closet"); }

    AbstractState lobbyState() const { return find<IStateModel>("lobby")->currentState(); }
    std::optional<int> exitCode() const { return runtime().application().exitCode(); }

    // Shows the alert in the lobby's context, so orders that address the main context do not reach
    // it.
    void showAlert(const AlertVoBuilder& alert) {
        console->context("lobby")->executeCommand<ShowAlertCommand>({{"vo", alert.build()}});
    }

    // Waits for the alert, answers it with the escape key and expects the lobby with no game
    // context left. The argument does not affect the steps; it tells the rounds of a loop apart
    // when one fails.
    void expectErrorAlertBackToTheLobby(const std::string& fault) {
        EXPECT_TRUE(waitUntil([&] { return seesText("could not be loaded"); })) << fault;
        run("key escape\nwait lobby");
        EXPECT_FALSE(console->context("game")) << fault;
    }
};

TEST_F(Flow, EveryPlatformStartsIntoTheMainMenu) {
    for (const auto kind : {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::Ios, PlatformKind::Web}) {
        options.platform = kind;
        startGame();
        EXPECT_EQ(lobbyState(), LobbyState::MAIN_MENU);
    }
    // Checked after the loop because the log keeps the lines of all four starts.
    for (const char* suffix : {"_desktop", "_android", "_ios", "_web"})
        EXPECT_THAT(logLines(), Contains(HasSubstr(formatText("Current platform is: {}", suffix))));
}

TEST_F(Flow, WithoutALevelSelectorPlayOpensTheFirstLevel) {
    configure("engineFactory", "Boolean$skipLevelSelector", true);
    startGame();
    run("tap layer startBtn\nwait level");
    EXPECT_EQ(find<IAppModel>()->currentLevelId(), "level_0");
    // The lobby never moved on to its level menu, although a level is now open.
    EXPECT_EQ(lobbyState(), LobbyState::MAIN_MENU);
}

TEST_F(Flow, AllTextsChangeLanguageTogetherWhereverItIsSwitched) {
    startLevel("level_0");
    // The order steps to the next language, so two languages alternate: ru, en, ru. The first
    // switch is made in the game and the others in the lobby, and each has to reach all three
    // contexts.
    for (const auto& [switchedIn, code] : {std::pair{"game", "ru"}, {"lobby", "en"}, {"lobby", "ru"}}) {
        run(formatText("do in {} locale_change", switchedIn));
        for (const char* context : {"main", "lobby", "game"})
            EXPECT_EQ(find<ILocaleModel>(context)->currentLocaleCode(), code) << context;
    }
}

TEST_F(Flow, ALevelLeavesNeitherItsLockNorItsCloseUpsBehind) {
    startLevel("level_0");
    EXPECT_TRUE(find<IGameResourcesModel>()->itemsInfoAtlas());
    // A weak pointer does not keep the context alive, so its expiry proves that nothing else holds
    // on to the level that was left.
    const std::weak_ptr<IContext> firstContext = console->context("game");
    run("do app_lock value:true\ndo level_exit\nwait lobby");
    EXPECT_TRUE(firstContext.expired());
    EXPECT_FALSE(find<IAppModel>()->locked());
    EXPECT_FALSE(find<IAppModel>()->isLeavingLevel());

    // Without these images the second start has no atlas of its own. Finding one would mean that
    // it was left over from the first.
    removeAppFile("levels/level_0/images/itemsInfo");
    startLevel("level_0");
    EXPECT_FALSE(find<IGameResourcesModel>()->itemsInfoAtlas());
}

TEST_F(Flow, ThePauseMenuBelongsToALevel) {
    startGame();
    // No level is open yet, so the toggle has to leave the main menu in place.
    run("do pause_toggle");
    EXPECT_EQ(lobbyState(), LobbyState::MAIN_MENU);

    startLevel("level_0");
    run("do pause_toggle");
    EXPECT_EQ(lobbyState(), LobbyState::PAUSE_MENU);
    // The message carries the state that the lobby is to take. It resumes the level now, and the
    // level menu is what the player finds after leaving.
    console->context("lobby")->dispatchMessage(PauseMenuViewMessage::CONTINUE_CLICKED,
                                               lobbyStateData(LobbyState::LEVEL_SELECT_MENU));
    EXPECT_FALSE(find<IPauseModel>()->paused());
    run("do level_exit\nwait lobby");
    EXPECT_EQ(lobbyState(), LobbyState::LEVEL_SELECT_MENU);
}

TEST_F(Flow, ALevelThatCannotBeLoadedSaysSoAndKeepsItsProgress) {
    startLevel("level_0");
    // Gives the level some progress that the failed loads below could destroy.
    run("do item_collect id:key\ndo level_exit\nwait lobby");

    // A missing content means that the file is removed. The config is damaged in two ways: once as
    // valid JSON of the wrong shape, once with the right shape but a model class that does not
    // exist.
    const std::pair<std::string, std::optional<std::string>> faults[] = {
        {"levels/level_0/hints.json", std::nullopt},
        {"levels/level_0/items.zip", "not an archive"},
        {"levels/level_0/config.json", "[]"},
        {"levels/level_0/config.json",
         R"({"id": "level_0", "itemList": [{"id": "key", "qualifiedModelClass": "no.Such"}]})"},
        {"locale/Texts_level_0_texts.csv", std::nullopt},
    };
    for (const auto& [file, content] : faults) {
        const std::string sound = readAppFile(file);
        content ? writeAppFile(file, *content) : removeAppFile(file);
        run("do level_start");
        expectErrorAlertBackToTheLobby(file);
        // Puts the sound file back, so that each round has one fault and the last start has none.
        writeAppFile(file, sound);
    }

    startLevel("level_0");
    EXPECT_TRUE(find<ILevelModel>()->getItemById("key")->collected());
}

TEST_F(Flow, ALevelWhoseFilesAreNotItsOwnIsRefusedBeforeAnythingIsStored) {
    startGame();
    const std::string config = readAppFile("levels/level_0/config.json");
    // These files can be read but do not belong to the level: a config with another level's id,
    // one without an id, and a web page in place of the texts.
    const struct {
        std::string file;
        std::string content;
    } faults[] = {
        {"levels/level_0/config.json", replaceAll(config, R"("id": "level_0")", R"("id": "level_1")")},
        {"levels/level_0/config.json", replaceAll(config, R"("id": "level_0",)", "")},
        {"locale/Texts_level_0_texts.csv", "<html>\n</html>\n"},
    };
    for (const auto& [file, content] : faults) {
        // Guards the test itself: if the replacement had matched nothing, the file would be sound
        // and the round would prove nothing.
        ASSERT_NE(content, readAppFile(file)) << file;
        const std::string sound = readAppFile(file);
        writeAppFile(file, content);
        run("do level_start");
        expectErrorAlertBackToTheLobby(file);
        EXPECT_THAT(logLines(), Contains(HasSubstr(file)));
        writeAppFile(file, sound);
    }
    const std::string player = find<IUserModel>()->id();
    // Neither the level's own id nor the id from the altered config may have got a record.
    for (const char* level : {"level_0", "level_1", ""})
        EXPECT_FALSE(runtime().localStore().read(storeKeys::level(level, player))) << level;
}

TEST_F(Flow, ADamagedRecordOfThePlayersIdIsKeptAsideAndTheIdFoundInTheOtherRecords) {
    startGame();
    const std::string player = find<IUserModel>()->id();
    // Gives the player something to recognise: reading 25 again shows that the records were found
    // along with the id.
    run("do coins_set_amount amount:25");
    // Text that is not complete JSON, a record without a snapshot, and an id that is a number
    // instead of a text.
    const char* damages[] = {"{", R"({"snapshot":null})", R"({"snapshot":{"userId":5}})"};
    for (const char* damaged : damages) {
        runtime().localStore().write(storeKeys::userId, damaged);
        startGame();
        EXPECT_EQ(find<IUserModel>()->id(), player) << damaged;
        EXPECT_EQ(find<IUserModel>()->coins(), 25) << damaged;
    }
    // Later damages get a number, so that none overwrites the one kept before it.
    for (const auto& [slot, damaged] : {std::pair{"damaged_dravik_user_id", damages[0]},
                                        {"damaged_dravik_user_id_2", damages[1]},
                                        {"damaged_dravik_user_id_3", damages[2]}})
        EXPECT_EQ(runtime().localStore().read(slot), damaged);
}

TEST_F(Flow, FollowingTheHintsFailsWhereALevelThatCannotBeLoadedLeadsBackToTheLobby) {
    startGame();
    writeAppFile("levels/level_0/config.json", "{");
    run("do level_start");
    // The follower has to notice that the level is gone and report it, since the door will never
    // be reached.
    EXPECT_THAT(errorOf([&] { run("follow hints door"); }), HasSubstr("without being completed"));
    EXPECT_FALSE(console->context("game"));
}

TEST_F(Flow, AMiniGameThatCannotBeLoadedLeadsBackToTheLobby) {
    startLevel("level_0");
    // No file is altered here; the path passed on the next line is just the label of a failure.
    run("do minigame_init miniGameId:safe");
    expectErrorAlertBackToTheLobby("minigames/safe.zip");
}

TEST_F(Flow, ADamagedLockAfterAnotherOneStillLeadsBackToTheLobby) {
    writeAppFile("levels/level_1/minigames/resistors_lock.zip", "not an archive");
    startLevel("level_1");
    // Opens one lock and leaves it again first, so that the damaged one fails after another
    // mini-game has already been loaded. The waits let the opening and the leaving finish.
    run("do minigame_init miniGameId:box_lock\nwait 2\ndo minigame_exit\nwait 2");
    run("do minigame_init miniGameId:resistors_lock\nwait for text could not be loaded\ntap text OK\nwait lobby");
    EXPECT_FALSE(console->context("game"));
}

TEST_F(Flow, AnAlertRunsOnlyItsOwnCommandAndOnlyOnce) {
    startGame();
    const auto app = find<IAppModel>();
    // Its command locks the app, so the lock shows whether the command has run.
    const AlertVoBuilder locking{.okCommand = classOf<LockGameCommand>, .okParams = Record{{"lock", true}}};

    // The second alert replaces the first. Confirming it must not run the command of the one it
    // replaced.
    showAlert(locking);
    showAlert({.text = "In its place"});
    run("do alert_ok\ndo alert_close");
    EXPECT_FALSE(app->locked());

    // The escape key closes the alert without its command, and the order after it finds nothing
    // left to confirm.
    showAlert(locking);
    run("key escape\ndo alert_ok");
    EXPECT_FALSE(app->locked());

    showAlert(locking);
    run("do in main alert_ok\ndo in main alert_close");
    EXPECT_FALSE(app->locked());
    run("do alert_ok");
    EXPECT_TRUE(app->locked());
    // Unlocks the app and confirms once more. A command that was kept after its first run would
    // lock it again.
    run("do app_lock\ndo alert_ok");
    EXPECT_FALSE(app->locked());
}

TEST_F(Flow, ClearingTheCacheAtTheStartForgetsThePlayerAndGoesOn) {
    startGame();
    run("do coins_set_amount amount:40");
    startGame();
    // A plain restart keeps the 40 coins. With the setting below, the player is back at the
    // initial 3, and the missing exit code shows that the game is still running.
    EXPECT_EQ(find<IUserModel>()->coins(), 40);

    configure("engineFactory", "Boolean$clearCacheOnStart", true);
    startGame();
    EXPECT_EQ(find<IUserModel>()->coins(), 3);
    EXPECT_FALSE(exitCode());
}

TEST_F(Flow, TheExpansionFileIsAskedForUntilItIsAllowedAndThenHoldsTheLevels) {
    options.platform = PlatformKind::Android;
    configure("engineFactory", "Boolean$useOBB", true);
    configure("modelFactory", "Boolean$permissionCheckerModelEnabled", true);
    // Launched without waiting for the menu, which cannot appear until the permission is given.
    launchGame();
    // The permission is granted while the alert is still up, and the escape key that answers it
    // lets the start go on.
    run(R"(service permissions denied
           wait 4
           expect text You should allow storage permission
           service permissions granted
           key escape)");
    startLevel("level_0");
    EXPECT_THAT(logLines(), Contains(HasSubstr("OBB path: file:///")));
}

TEST_F(Flow, WithoutItsExpansionFileTheGameCanOnlyQuit) {
    options.platform = PlatformKind::Android;
    configure("engineFactory", "Boolean$useOBB", true);
    launchGame();
    run("service expansion fail\nwait 6\nexpect text Cannot load expansion file\nkey escape");
    // Quitting from this alert is an ordinary exit, with code 0 and not a failure code.
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(Flow, OnlyTheFirstUncaughtErrorIsReportedWithTheLevelStartedLast) {
    options.platform = PlatformKind::Android;
    options.debugger = true;
    configure("modelFactory", "Boolean$analyticsProxyModelEnabled", true);
    startLevel("level_0");
    // Both errors pass through the runtime's guard and both are collected, but the log may hold
    // one analytics line, which names the first error and the level.
    for (const char* text : {"first", "second"})
        runtime().guarded([&] { throw Error(text); });

    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("first", "second"));
    EXPECT_THAT(logLines(), Contains(HasSubstr("analytics: error")).Times(1));
    EXPECT_THAT(logLines(), Contains("analytics: error 5 level_0: first"));
    EXPECT_TRUE(seesText("Generic error occurred!"));
}

TEST_F(Flow, APhoneInTheBackgroundStandsStill) {
    options.platform = PlatformKind::Ios;
    startGame();
    // The level is ordered just before the game goes to the background. Two seconds there must not
    // bring it any further, and the load finishes after the return.
    run("do level_start\nbackground\nwait 2");
    EXPECT_FALSE(find<IAppModel>()->appActive());
    EXPECT_FALSE(console->context("game"));
    run("foreground\nwait level");
}

TEST_F(Flow, OnlyAnInstalledGameCanShutItselfDown) {
    options.platform = PlatformKind::Web;
    startGame();
    run("do game_shutdown");
    EXPECT_FALSE(exitCode());

    options.platform = PlatformKind::Desktop;
    startGame();
    // The second half closes the window instead of giving the order, and the desktop game exits
    // with code 0.
    send(CloseRequest{});
    EXPECT_TRUE(find<IAppModel>()->exitState());
    EXPECT_EQ(exitCode(), 0);
}

} // namespace
} // namespace escape
