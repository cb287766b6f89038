#include "devkit/analytics/AnalyticsProxyModel.h"
#include "devkit/firebase/FireBaseModel.h"
#include "devkit/ga/GAModel.h"
#include "devkit/services/Phone.h"
#include "devkit/social/SocialModel.h"
#include "platform/services/Analytics.h"

namespace devkit {
namespace {

class Reporting : public Phone {
protected:
    // Empties the log first, so the result holds only what the action itself wrote and can be
    // compared as a whole.
    std::vector<std::string> linesOf(const std::function<void()>& action) {
        logged.lines.clear();
        action();
        return logged.lines;
    }

    // Has to run after any switchOn(), which replaces the factory holding these values.
    Ref<ISocialModel> createSocial() {
        configure({{"socialEnabled", true}, {"socialStoreLink", "store"}, {"socialFacebookAppId", "123"}});
        return create<MobrixSocialModel>();
    }
};

TEST_F(Reporting, TheProxyReportsOnlyWhenItIsOnAndTheSdkHasStarted) {
    // Makes a new proxy for each report, after its switch has been mapped.
    const auto report = [&](bool enabled) {
        configure({{"analyticsProxyModelEnabled", enabled}});
        const auto proxy = create<KestromProxyModel>();
        return linesOf([&] { proxy->trackEvent("Rewarded video", "Complete").trackException("Lost key", true); });
    };
    // The proxy is on, but the SDK has not been initialized, so both calls vanish without a line.
    EXPECT_THAT(report(true), IsEmpty());
    runtime().services().analytics->initialize({"key", "secret", "2.x"});
    EXPECT_THAT(logged.lines, Not(Contains(HasSubstr("secret"))));
    EXPECT_THAT(report(true),
                ElementsAre("analytics: event Rewarded video:null:Complete", "analytics: error 5 Lost key"));
    // The notice appears once for each of the two calls.
    EXPECT_THAT(report(false), ElementsAre("IAnalyticsProxyModel is disabled!", "IAnalyticsProxyModel is disabled!"));
}

TEST_F(Reporting, FirebaseEventsLoseTheirBlanksAndKeepOnlyNumbersAsNumbers) {
    configure({{"fireBaseEnabled", true}});
    // Blanks become underscores in the names, the texts and the keys: "item id" turns into
    // "item_id". The boolean is sent as the text "true", while 2 stays a number.
    create<FireBaseModel>()->trackEvent("Level progress", "Made touchable", {}, Record{{"item id", true}, {"n", 2}});
    EXPECT_EQ(logged.lines.back(), R"(firebase: event Level_progress {"action":"Made_touchable",)"
                                   R"("category":"Level_progress","item_id":"true","n":2})");

    service("firebase", "fail");
    create<FireBaseModel>()->trackException("Lost key", true);
    EXPECT_EQ(logged.lines.back(), "FireBase is not initialized!");
}

TEST_F(Reporting, TheTrackerHearsOfTheLaunchAndGetsExceptionsOnOneLine) {
    configure({{"gaEnabled", true}, {"trackingId", "-"}});
    // The line break becomes ":|:" and the last argument is appended, so "one\ntwo" and "!" arrive
    // as "one:|:two!".
    const auto report = [&] { create<GAModel>()->trackException("one\ntwo", false, "!"); };
    EXPECT_THAT(linesOf(report), ElementsAre("tracker: created for -", "tracker: screen App launched",
                                             "tracker: exception one:|:two!,false,!"));
    service("tracker", "unsupported");
    // An unsupported tracker is not even created: the notice replaces all three lines.
    EXPECT_THAT(linesOf(report), ElementsAre("Google Analytics only works on iOS or Android."));
}

TEST_F(Reporting, OnlyAShareThatIsCompletedAfterFacebookHasStartedIsAnnounced) {
    const auto social = createSocial();
    // No time has passed since the model was made, so Facebook has not started and the share is
    // lost rather than kept for later. The wait that follows lets it start for the loop.
    social->shareFacebook("Too early", "");
    EXPECT_EQ(heardAfter(), "");
    for (const auto& [answer, message] : {std::pair("cancel", ""), {"fail", ""}, {"ok", "SHARE_FACEBOOK_COMPLETE"}}) {
        service("sharing", answer);
        social->shareFacebook("I escaped", "", "https://example.org");
        EXPECT_EQ(heardAfter(), message);
    }
}

TEST_F(Reporting, WithoutFacebookTheShareSheetStillOpens) {
    for (const auto& [kind, answer] : {std::pair(PlatformKind::Ios, "missing"), {PlatformKind::Desktop, "ok"}}) {
        switchOn(kind);
        service("sharing", answer);
        const auto social = createSocial();
        // Gives Facebook the time to start, so that its absence below is not just a matter of
        // being early.
        heardAfter();
        EXPECT_FALSE(social->isFacebookSupported());
        // The Facebook event leaves no line, and the share sheet opens all the same.
        EXPECT_THAT(linesOf([&] { social->logEventFacebook("Level Complete").shareCommon("Try it"); }),
                    ElementsAre("sharing: sheet Try it"));
    }
}

} // namespace
} // namespace devkit
