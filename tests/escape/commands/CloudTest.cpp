/*
 * Runs the game against a folder that stands in for the cloud and checks when progress is offered,
 * taken over, merged or overwritten. Tests put a record in the cloud, start the game or sign in
 * again so that it is fetched, then go to the background to trigger a backup. The results are read
 * from the cloud file, from local storage and from the models, since all three must agree after a
 * takeover.
 */
#include "devkit/save/RemoteSaveModels.h"
#include "escape/models/StoreKeys.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/cloud/CloudSyncModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/user/IUserModel.h"
#include "game/GameTest.h"
#include "platform/io/Files.h"
#include "platform/io/LocalStore.h"

namespace escape {
namespace {

using namespace support;

constexpr const char* offer = "Your game in the cloud";

class Cloud : public GameTest {
protected:
    Cloud() {
        useAssets("escape/contexts/closet");
        options.platform = PlatformKind::Android;
        options.cloudDir = cloud.path;
    }

    // Signing out and in makes the game fetch the record again, so a test can change it while the
    // game runs.
    void signInAgain() { run("tap layer logoutBtn\nwait 2\ntap layer loginBtn\nwait 2"); }
    void backUp() { run("background\nwait 1\nforeground\nwait 1"); }

    void putInCloud(std::string_view text) const { writeFile(cloud.path / "larkmont_game.json", text); }
    std::string inCloud() const { return std::string(asText(readFile(cloud.path / "larkmont_game.json"))); }

    Value storedLevel() const {
        // Reads what is stored for the current user, not what the model holds. value() throws if
        // nothing has been saved yet.
        const auto key = storeKeys::level("level_0", find<IUserModel>()->id());
        return parseJson(runtime().localStore().read(key).value())["snapshot"];
    }

    const TemporaryFolder cloud;
    // Its 40 coins and half-finished level put it ahead of a new player, who has 3 coins and no
    // progress.
    const std::string ahead = R"({"user": {"coins": 40, "totalTotalHintsBought": 9}, "game": {"levels": []},)"
                              R"( "levels": [{"id": "level_0", "progress": 0.5}]})";
};

TEST_F(Cloud, AfterAFailedLoadIsComparedAtTheNextBackupAndNotOverwrittenWhileTheOfferIsOpen) {
    putInCloud(ahead);
    launchGame();
    // The load fails, so the game knows nothing of the cloud record and makes no offer yet.
    run("service savedgames fail\nwait lobby\nwait 2\nservice savedgames ok");
    EXPECT_FALSE(seesText(offer));
    backUp();
    // This backup must compare first. It finds the cloud ahead, so it opens the offer and writes
    // nothing.
    EXPECT_EQ(inCloud(), ahead);
    EXPECT_TRUE(seesText(offer));
    backUp();
    // A second backup while the offer is still unanswered must leave the cloud alone as well.
    EXPECT_EQ(inCloud(), ahead);

    // Escape turns the offer down, and only then may the local 3 coins replace the 40.
    run("key escape\nwait 1");
    backUp();
    EXPECT_EQ(parseJson(inCloud())["user"]["coins"], 3);
}

TEST_F(Cloud, HintsWithoutTheirLevelGiveAnEmptySlotAndTheSlotsEndAtTheFirstGapPastTheTwentyFirst) {
    startGame();
    const std::string user = find<IUserModel>()->id();
    // There are hints for level_0 but no progress, so its slot has to stay null.
    runtime().localStore().write(storeKeys::hints("level_0", user), R"({"snapshot": {"bought": [1]}})");
    runtime().localStore().write(storeKeys::level("level_22", user), R"({"snapshot": {"progress": 0.5}})");
    backUp();

    const Value slots = parseJson(inCloud())["levels"];
    // The slots for level_0 to level_20 are written even when empty. level_21 is missing and ends
    // the list, so the progress of level_22 is not reached.
    ASSERT_EQ(slots.list().size(), 21u);
    EXPECT_TRUE(ranges::all_of(slots.list(), &Value::isNull));
}

TEST_F(Cloud, ADamagedRecordChangesNothingAndIsReplaced) {
    startGame();
    // The first text is cut short, the second is a list and not an object, and the third parses
    // but has a number where a level belongs. The 40 coins in that last one must not be applied on
    // their own.
    for (const char* damaged : {"{\"user\": {", "[1]", R"({"user": {"coins": 40}, "game": {"levels": [7]}})"}) {
        putInCloud(damaged);
        signInAgain();
        EXPECT_FALSE(seesText(offer)) << damaged;
        backUp();
        EXPECT_EQ(parseJson(inCloud())["user"]["coins"], 3) << damaged;
    }
}

TEST_F(Cloud, ADamagedRecordIsNotReplacedBeforeTheLocalProgressIsRead) {
    putInCloud("{");
    startGame();
    wait(2);

    // A model of its own, since under the driver the lobby is always ready before the cloud answers.
    const auto sync = make<CloudSyncModel>(find<AbstractRemoteSaveModel>("main"));
    sync->init();
    sync->fetch();
    wait(2);
    // The fetch is over and the record is known to be damaged, but that alone gives no leave to
    // overwrite it. The local progress has to be read first.
    EXPECT_FALSE(sync->mayOverwriteCloud());
    sync->markLocalProgressRead();
    EXPECT_TRUE(sync->mayOverwriteCloud());
}

TEST_F(Cloud, ALevelThatEndsByItselfUnderTheFadeLeavesWhatWasTakenOver) {
    putInCloud(ahead);
    // Gives the key an action that completes the level when it is locked, so the test can end the
    // level at a chosen moment.
    writeAppFile("levels/level_0/config.json", replaceAll(readAppFile("levels/level_0/config.json"), "\"collectable\"",
                                                          R"("onLock": [{"completeLevel": true}], "collectable")"));
    startGame();
    run("wait for text Game progress");
    startLevel("level_0");
    // The offer is accepted first, and the level then completes while the game is still on its way
    // to the lobby. That late win must not be saved over the progress just taken.
    run("do alert_ok\ndo item_lock id:key\nwait lobby");

    EXPECT_EQ(storedLevel(), parseJson(ahead)["levels"].at(0));
    EXPECT_FALSE(find<ILevelDataListModel>("main")->currentLevel()->isComplete());
}

TEST_F(Cloud, ProgressTakenOverDuringALevelIsTheOneThatStays) {
    putInCloud(ahead);
    startGame();
    run("wait for text Game progress");
    startLevel("level_0");
    // The key is collected before the cloud's progress is accepted, so the level holds newer state
    // that must not be written on leaving. With two contexts alive, "in game" says which one gets
    // the command.
    run("do item_collect id:key\ndo in game pause_toggle\nwait 1\ntap layer okBtn\nwait lobby");

    EXPECT_EQ(find<IUserModel>()->coins(), 40);
    EXPECT_EQ(storedLevel(), parseJson(ahead)["levels"].at(0));

    startLevel("level_0");
    run("do item_interact id:key");
    // Saving works again once the level is entered afresh after the takeover.
    EXPECT_TRUE(storedLevel()["itemList"].at(0)["collected"].truthy());
}

TEST_F(Cloud, TakingItKeepsTheLevelsThatOnlyThisDeviceHasFinished) {
    startGame();
    // Here level_0 has rating 3, 2 stars and 1 completion, while the cloud has 4, 1 and 2. Only
    // this device has finished level_1.
    const Value here = parseJson(R"({"currentLevelId": "level_1", "levels": [
        {"id": "level_0", "isComplete": true, "completeRating": 3, "collectedStarsCount": 2, "completeTimes": 1,
         "unlocked": true},
        {"id": "level_1", "isComplete": true, "completeRating": 5, "collectedStarsCount": 5, "completeTimes": 1,
         "unlocked": true}]})");
    const std::string progressKey = storeKeys::gameProgress(find<IUserModel>()->id());
    // The key needs the user's id, so the game runs once before this is written, and the launch
    // below reads it.
    runtime().localStore().write(progressKey, toJson(Record{{"snapshot", here}}));
    putInCloud(R"({"user": {"coins": 3}, "game": {"levels": [{"id": "level_0", "isComplete": true,
        "completeRating": 4, "collectedStarsCount": 1, "completeTimes": 2, "unlocked": true},
        {"id": "level_1", "isComplete": false, "completeRating": 0, "collectedStarsCount": 0, "completeTimes": 0,
         "unlocked": true}]}, "levels": []})");
    launchGame();
    run("wait for text Game progress\ntap layer okBtn\nwait 1");

    const auto catalogue = find<ILevelDataListModel>("main");
    // Each level keeps its better rating: 4 from the cloud for level_0 and 5 from here for
    // level_1.
    EXPECT_EQ(catalogue->getTotalCompleteRatingStarsCount(0), 9);
    EXPECT_EQ(catalogue->getModelById("level_0")->completeTimes(), 2);
    // Merging goes field by field: the 2 stars come from this device although the completions come
    // from the cloud.
    EXPECT_EQ(catalogue->getModelById("level_0")->collectedStarsCount(), 2);
    // The cloud record names no current level, so the local one stays.
    EXPECT_EQ(catalogue->currentLevel()->id(), "level_1");
    EXPECT_EQ(parseJson(runtime().localStore().read(progressKey).value())["snapshot"], catalogue->snapshot());
}

TEST_F(Cloud, TakingItOverLeavesALevelThatIsStillLoading) {
    putInCloud(ahead);
    startGame();
    run("wait for text Game progress\ndo level_start");
    // Stops at the moment when the game's context exists but its level model does not, which is
    // the state the takeover has to cope with.
    ASSERT_TRUE(waitUntil([&] { return console->context("game") != nullptr; }));
    ASSERT_FALSE(find<ILevelModel>());
    run("do in lobby alert_ok\ndo in lobby alert_close\nwait 3");

    // The half-loaded level is given up: no level is current, its context is gone, and storage
    // holds the cloud's version.
    EXPECT_EQ(find<IAppModel>()->currentLevelId(), std::nullopt);
    EXPECT_FALSE(console->context("game"));
    EXPECT_EQ(storedLevel(), parseJson(ahead)["levels"].at(0));
}

} // namespace
} // namespace escape
