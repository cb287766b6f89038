/*
 * Checks the models that outlive a single level (balance, settings, video allowance, level
 * catalogue, promoted games) and the comparing and merging of a local save with a cloud save. The
 * model tests put named values into one AppFactory, ask it for a model and drive that model
 * through snapshots, waiting or a shifted clock; the values have to be mapped before the model is
 * requested. The CloudSnapshot tests need no factory: they pass parsed JSON to free functions
 * whose first argument plays the cloud side and whose second plays the local one.
 */
#include "escape/models/cloud/CloudSnapshot.h"
#include "escape/models/crossPromo/CrossPromoModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/levelsData/LevelDataVo.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/user/IUserModel.h"
#include "escape/models/videoLimit/VideoLimitModel.h"
#include "framework/factory/AppFactory.h"
#include "framework/factory/Boxed.h"
#include "support/StageTest.h"

namespace escape {
namespace {

using namespace support;

// The default initialisers of factory and log run before the constructor body, so the body can
// already register classes and map values. GoogleTest builds a new fixture for each test, which
// keeps the mappings of one test out of the next.
class MetaModels : public StageTest {
protected:
    MetaModels() {
        registerEscapeClasses(ClassRegistry::instance());
        // The factory is mapped into itself, so a model that asks for modelFactory gets this very
        // one, with the test's values in it.
        factory->mapToValue<IAppFactoryImmutable>(factory, "modelFactory");
    }

    ~MetaModels() override { factory->dispose(); }

    // Maps each entry under its own name, with the type that kindOf() reads from the value, and
    // asks for the model last. Calling it again with other values gives a differently configured
    // model, as the banner test does.
    template <class Model>
    Ref<Model> configured(const Record& values) {
        for (const auto& [name, value] : values)
            factory->mapToValue(kindOf(value), value, name);
        return factory->getInstance<Model>();
    }

    Ref<IUserModel> playerWithCountdown() {
        return configured<IUserModel>({{"userModelInitialCoins", 0}, {"addCoinsInterval", 5}, {"addCoinsAmount", 2}});
    }

    // shiftWallTime() counts in seconds: passMinutes(10) shifts the clock by 600.
    static void passMinutes(double minutes) { runtime().environment().shiftWallTime(minutes * 60); }

    Ref<AppFactory> factory = make<AppFactory>();
    CapturedLog log;
};

TEST_F(MetaModels, TheTopBalanceIsFinal) {
    const auto user = configured<IUserModel>({{"userModelInitialCoins", 3}});
    user->setSnapshot(Record{{"coins", 10'000}, {"totalTotalHintsBought", 4}});
    EXPECT_EQ(std::pair(user->coins(), user->totalHintsBought()), std::pair(10'000, 4));
    // One coin decides: 10'000 was kept as an ordinary balance, but after 10'001 even setCoins(0)
    // leaves 1'000'000. The record has no totalTotalHintsBought, so the earlier 4 stays.
    user->setSnapshot(Record{{"coins", 10'001}});
    EXPECT_EQ(user->setCoins(0).coins(), 1'000'000);
    EXPECT_EQ(user->totalHintsBought(), 4);
}

TEST_F(MetaModels, CoinsFromTheConfigurationOrTheProfileLieBetweenNoneAndTheTopBalance) {
    const auto user = configured<IUserModel>({{"userModelInitialCoins", -5}, {"addCoinsAmount", 2'000'000'000}});
    EXPECT_EQ(std::pair(user->coins(), user->addCoinsAmount()), std::pair(0, 1'000'000));
    // Only the first pair names its type; the braced ones convert to it. 1e300 fits no int, and
    // converting such a double is undefined behaviour in C++, so the limits must be applied while
    // the number is still a double.
    for (const auto& [stored, taken] : {std::pair<Value, int>{-3, 0}, {-1e300, 0}, {7, 7}, {1e300, 1'000'000}}) {
        user->setSnapshot(Record{{"coins", stored}});
        EXPECT_EQ(user->coins(), taken) << stored.toText();
    }
    EXPECT_THAT(log.lines, Contains(HasSubstr("Cannot take -5 coins from userModelInitialCoins")));
}

TEST_F(MetaModels, EveryCountdownRunsItsFullLengthAndPausesInTheBackground) {
    const auto user = playerWithCountdown();
    user->startAddCoinsTimer();
    // Two whole seconds of the five run before the pause, so 3 are left, and the 10 paused seconds
    // take nothing off. The extra tenths put each check just past a tick instead of on it.
    wait(2.1);
    user->pauseAddCoinsTimer();
    wait(10);
    EXPECT_EQ(user->resumeAddCoinsTimer().timeLeftToAddCoins(), 3);
    wait(3.1);
    EXPECT_EQ(user->coins(), 2);

    // A balance that comes back empty from a save never passes through setCoins().
    user->setSnapshot(Record{{"coins", 0}});
    user->startAddCoinsTimer();
    wait(4.1);
    EXPECT_EQ(std::pair(user->coins(), user->timeLeftToAddCoins()), std::pair(0, 1));
    wait(1);
    EXPECT_EQ(user->coins(), 2);
}

TEST_F(MetaModels, ARestoredCountdownResumesWhereItStood) {
    const auto user = playerWithCountdown();
    // No startAddCoinsTimer() follows: a stored addCoinsTimeLeft sets the countdown going by
    // itself, from 2 rather than from the configured 5.
    user->setSnapshot(Record{{"coins", 0}, {"addCoinsTimeLeft", 2}});
    wait(2.1);
    EXPECT_EQ(user->coins(), 2);
}

TEST_F(MetaModels, APartialSettingsRecordTurnsSomeSwitchesOffAndKeepsTheOthers) {
    const auto settings = configured<ISettingsModel>({{"stageBounds", box(Rectangle{0, 0, 700, 400})}});
    EXPECT_EQ(settings->assetsQuality(), AssetsQuality::SD);
    // Missing keys fare differently: sfx ends up false, while showGUI and isFirstLaunch, just as
    // absent, are true. Comparing JSON text also fixes the order of the keys.
    settings->setSnapshot(Record{{"music", true}, {"localeCode", "ru"}});
    EXPECT_EQ(toJson(settings->snapshot()),
              R"({"sfx":false,"music":true,"localeCode":"ru","showTouchZones":false,"showStats":false,)"
              R"("isSignedIn":false,"isFirstSignIn":true,"isFirstLaunch":true,"useHintBannerShownFirstTime":false,)"
              R"("showGUI":true,"showActionButtons":true,"showDebugView":true,"forceShowAllUI":false})");
}

TEST_F(MetaModels, VideosComeBackOneAnIntervalEvenWhileTheGameIsClosed) {
    // The interval is given in milliseconds, half an hour here, whereas the model answers in
    // seconds.
    const Record limits{{"adsMaxVideos", 5}, {"adsRefillInterval", 30 * 60'000}};
    const auto standing = [](const Ref<IVideoLimitModel>& allowance) {
        return std::pair(allowance->videoCountAvailable(), allowance->secondsUntilNextVideoAvailable());
    };
    const auto allowance = configured<IVideoLimitModel>(limits);
    // These ten minutes earn nothing, as the allowance is still full. The interval starts with the
    // first video taken, at minute 10, and the sixth call finds nothing left to take.
    passMinutes(10);
    for (int video = 0; video < 6; ++video)
        allowance->consumeVideo();
    const Value stored = allowance->snapshot();
    // Minute 39: 29 of the 30 minutes have gone, so 60 seconds remain.
    passMinutes(29);
    EXPECT_EQ(standing(allowance), std::pair(0, 60));

    // Minute 105, or 95 minutes after the first video: three full intervals give 3 videos, and the
    // 5 minutes over leave 25 of the next one.
    passMinutes(66);
    const auto restarted = configured<IVideoLimitModel>(limits);
    restarted->setSnapshot(stored);
    EXPECT_EQ(standing(restarted), std::pair(3, 25 * 60));
    // The count stops at the maximum of 5, where a full interval is reported as the time left.
    passMinutes(600);
    EXPECT_EQ(standing(restarted), std::pair(5, 30 * 60));
}

TEST_F(MetaModels, TheCatalogueRestoresWhatItKnowsAndUnlocksAfterACompletedLevel) {
    const auto file = make<LevelDataListVo>(parseJson(R"({"levels": [
        {"id": "a", "initiallyLocked": false}, {"id": "b"}, {"id": "c"}, {"id": "d", "underConstruction": true}]})"));
    const auto catalogue = configured<ILevelDataListModel>({{"", file}});
    // Neither the id "gone" nor the null entry matches a level, so currentLevel() falls back to
    // "a". That level stays open despite the stored false, and the completed "b" opens "c", which
    // leaves "d" as the first locked one.
    catalogue->setSnapshot(parseJson(R"({"currentLevelId": "gone", "levels": [{"id": "gone", "isComplete": true}, null,
        {"id": "a", "unlocked": false}, {"id": "b", "isComplete": true, "completeRating": 4}]})"));

    EXPECT_EQ(catalogue->currentLevel()->id(), "a");
    EXPECT_EQ(catalogue->firstLockedLevel()->id(), "d");
    // The 15 are three levels at five stars each, so "d", still under construction, is not
    // counted.
    EXPECT_EQ(std::pair(catalogue->getTotalCompleteRatingStarsCount(0), catalogue->getTotalStarsCount(0)),
              std::pair(4, 15));
    EXPECT_EQ(catalogue->snapshot()["levels"].list().size(), 4u);
    EXPECT_EQ(errorOf([&] { catalogue->getModelById("gone"); }), "Level id not found: gone");
}

TEST_F(MetaModels, TheRecordsOfLevelsThatACatalogueDoesNotOfferOutliveItsSaves) {
    const auto catalogueOf = [&](const char* levels) {
        factory->mapToValue<LevelDataListVo>(make<LevelDataListVo>(parseJson(levels)));
        return factory->getInstance<ILevelDataListModel>();
    };
    const Value stored = parseJson(R"({"currentLevelId": "a", "levels": [
        {"id": "a", "isComplete": true, "completeRating": 5, "collectedStarsCount": 5, "completeTimes": 1,
         "unlocked": true},
        {"id": "b", "isComplete": true, "completeRating": 4, "collectedStarsCount": 2, "completeTimes": 3,
         "unlocked": true},
        {"id": "c", "isComplete": true, "completeRating": 3, "collectedStarsCount": 1, "completeTimes": 1,
         "unlocked": true}]})");

    // An update that drops "b" and is still building "c", saved again and again.
    const auto shorter = catalogueOf(R"({"levels": [{"id": "a"}, {"id": "c", "underConstruction": true}]})");
    // Only "a" is on offer, so only its 5 stars count. The entries of "b" and "c" must still be
    // carried along, or the two round trips below would lose them.
    shorter->setSnapshot(stored);
    EXPECT_EQ(shorter->getTotalCompleteRatingStarsCount(0), 5);
    shorter->setSnapshot(shorter->snapshot());
    shorter->setSnapshot(shorter->snapshot());

    const auto whole = catalogueOf(R"({"levels": [{"id": "a"}, {"id": "b"}, {"id": "c"}]})");
    whole->setSnapshot(shorter->snapshot());
    EXPECT_EQ(whole->snapshot(), stored);

    // A repeated id is refused even if one entry is under construction; otherwise one stored
    // record would match two levels.
    for (const char* twice : {R"({"levels": [{"id": "a"}, {"id": "b"}, {"id": "a"}]})",
                              R"({"levels": [{"id": "a"}, {"id": "a", "underConstruction": true}]})"})
        EXPECT_THAT(errorOf([&] { catalogueOf(twice); }), HasSubstr("'a' twice")) << twice;
}

TEST_F(MetaModels, TheBannerIsDrawnByCumulativeChances) {
    const auto promote = [&](std::string_view rows) {
        return configured<ICrossPromoModel>(
            {{"crossPromoEnabled", true}, {"crossPromoFrom", "here"}, {"crossPromoGameList", parseJson(rows)}});
    };
    // Chances act as upper bounds, not as weights. The numbers fit a draw between 0 and 0.8, the
    // largest chance: a quarter of it lies below 0.2 and is shared by "left" and "right" (4000 / 4
    // / 2 = 500 each), and the rest goes to "wide". The row "off" lacks enabled, "never" lacks a
    // chance and 7 is no record, so none of them wins.
    const auto promo = promote(R"([{"gameId": "wide", "enabled": true, "chance": 0.8}, {"gameId": "off", "chance": 1},
        {"gameId": "left", "enabled": true, "chance": 0.2}, {"gameId": "right", "enabled": true, "chance": 0.2},
        {"gameId": "never", "enabled": true}, 7])");
    std::map<std::string, int> wins;
    for (int draw = 0; draw < 4000; ++draw)
        ++wins[promo->gameModelImmutable()->gameId()];
    // The standard deviation is about 21 for 500 wins and 27 for 3000, so a margin of 100 is more
    // than three of them. Weights would give "left" some 667 and fail.
    const auto about = [](const char* game, int count) {
        return testing::Pair(game, testing::AllOf(testing::Gt(count - 100), testing::Lt(count + 100)));
    };
    // std::map sorts its keys, hence the alphabetical order; ElementsAre also fails on any further
    // winner.
    EXPECT_THAT(wins, ElementsAre(about("left", 500), about("right", 500), about("wide", 3000)));
    EXPECT_FALSE(promote(R"([{"enabled": true, "chance": 0}])")->gameModelImmutable());
}

TEST(CloudSnapshot, TheFirstDifferenceDecidesWhichSideIsAhead) {
    const CapturedLog trace;
    const Value local = parseJson(R"({
        "game": {"levels": [{"id": "a", "isComplete": true, "completeTimes": 1}, {"id": "b", "completeTimes": 0}]},
        "user": {"totalTotalHintsBought": 2, "totalRewardedAdsWatched": 2},
        "levels": [{}, {"id": "b", "progress": 0.5}, null]})");
    struct Case {
        const char* change;
        bool cloudIsAhead;
    };
    // A difference in game settles the matter before user and levels: with "a" not completed in
    // the cloud, 9 bought hints change nothing, and a null game loses despite progress 0.9. A
    // counter missing in the cloud is behind a local 2, while progress 0 is ahead of none at all.
    // Equal records, as in the first case, do not put the cloud ahead.
    for (const auto& [change, cloudIsAhead] : std::vector<Case>{
             {R"({})", false},
             {R"({"game": null, "levels": [{"progress": 0.9}]})", false},
             {R"({"game": {"levels": [{"id": "a"}, {"id": "b", "isComplete": true}]}})", true},
             {R"({"game": {"levels": [{"id": "a", "isComplete": true, "completeTimes": 2}]}})", true},
             {R"({"game": {"levels": [{"id": "a"}]}, "user": {"totalTotalHintsBought": 9}})", false},
             {R"({"game": {"levels": [null, {"id": "unknown", "isComplete": true}]}})", false},
             {R"({"user": {"totalTotalHintsBought": 1, "totalRewardedAdsWatched": 3}})", true},
             {R"({"user": {"totalTotalHintsBought": 2}, "levels": [{"progress": 0.9}]})", false},
             {R"({"levels": [{"id": "b", "progress": 0.6}]})", true},
             {R"({"levels": [null, {"id": "b", "progress": 0.4}]})", false},
             {R"({"levels": [{"progress": 0}]})", true},
         }) {
        // Built anew from local, so that no case inherits parts set by the one before.
        Record cloud = local.record();
        const Value changed = parseJson(change);
        for (const auto& [key, piece] : changed.record())
            cloud.set(key, piece);
        EXPECT_TRUE(isWellFormedCloudSnapshot(cloud)) << change;
        EXPECT_EQ(isCloudAhead(cloud, local), cloudIsAhead) << change;
    }
}

TEST(CloudSnapshot, TakingItKeepsWhatEitherSideIsAheadIn) {
    const Value local = parseJson(R"({"user": {"coins": 2, "totalTotalHintsBought": 3},
        "game": {"currentLevelId": "b", "levels": [
            {"id": "a", "isComplete": true, "completeRating": 2, "collectedStarsCount": 5, "completeTimes": 1},
            {"id": "b", "isComplete": true, "completeRating": 4, "collectedStarsCount": 1, "completeTimes": 1,
             "unlocked": true}]},
        "levels": [{"progress": 0.2, "hints": {"hintList": [{"id": 1, "purchased": true}]}},
                   {"progress": 0.7}, null, {"progress": 0.1}]})");
    const Value cloud = parseJson(R"({"user": {"coins": 9, "totalTotalHintsBought": 1},
        "game": {"currentLevelId": "a", "levels": [
            {"id": "a", "isComplete": true, "completeRating": 5, "collectedStarsCount": 3, "completeTimes": 2},
            {"id": "b"}, {"id": "later", "isComplete": true}]},
        "levels": [{"progress": 0.5, "hints": {"hintList": [{"id": 2, "purchased": true}]}},
                   {"progress": 0.3}, {"progress": 0.4}]})");

    // Bought hints outweigh coins: the cloud has 9 coins to 2 but only 1 hint to 3, so the local
    // profile stays.
    EXPECT_FALSE(merge::takesCloudProfile(cloud["user"], local["user"]));
    EXPECT_TRUE(merge::takesCloudProfile(local["user"], cloud["user"]));
    // Each count is the larger of the two: "a" gets rating 5 and 2 completions from the cloud but
    // 5 collected stars from the local side. "later", known to the cloud alone, is taken over as
    // it stands.
    EXPECT_EQ(merge::games(cloud["game"], local["game"]), parseJson(R"({"currentLevelId": "b", "levels": [
        {"id": "a", "isComplete": true, "completeRating": 5, "collectedStarsCount": 5, "completeTimes": 2,
         "unlocked": false},
        {"id": "b", "isComplete": true, "completeRating": 4, "collectedStarsCount": 1, "completeTimes": 1,
         "unlocked": true},
        {"id": "later", "isComplete": true}]})"));
    // Slots are matched by position. Purchases from both sides survive, so slot 0 joins hints 1
    // and 2, and a null slot gives way to a filled one.
    EXPECT_EQ(merge::slots(cloud["levels"], local["levels"]), parseJson(R"([
        {"progress": 0.5, "hints": {"hintList": [{"id": 1, "purchased": true}, {"id": 2, "purchased": true}]}},
        {"progress": 0.7}, {"progress": 0.4}])"));
    EXPECT_EQ(merge::games(nullptr, local["game"]), local["game"]);
}

TEST(CloudSnapshot, ARecordOfTheWrongShapeIsRefused) {
    for (const char* damaged :
         {R"([])", R"({"user": 5})", R"({"user": {"coins": "many"}})", R"({"user": {"coins": -500}})",
          R"({"game": []})", R"({"game": {"levels": {}}})", R"({"game": {"levels": [3]}})", R"({"levels": "all"})",
          R"({"levels": [{"hints": true}]})"})
        EXPECT_FALSE(isWellFormedCloudSnapshot(parseJson(damaged))) << damaged;
    // It is the number of slots that is refused here, not the content of any one.
    EXPECT_FALSE(isWellFormedCloudSnapshot(Record{{"levels", List(5000)}}));
}

} // namespace
} // namespace escape
