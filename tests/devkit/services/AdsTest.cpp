/*
 * Plays banners, interstitials and rewarded videos through the ads model and checks both the
 * messages it sends and what appears on the screen. The waits are part of the tests, since an
 * advertisement loads, shows and closes as time passes.
 */
#include "devkit/ads/MobrixAdmobAdsModel.h"
#include "devkit/services/Phone.h"
#include "platform/display/Image.h"

namespace devkit {
namespace {

class Ads : public Phone {
protected:
    // The flag covers banners and interstitials, not videos. The native stage is mapped before the
    // model is made, as the factory has to supply it.
    void start(bool enabled = true) {
        configure({{"admobAppId", "app"}, {"bannerId", "banner"}, {"interId", "inter"}, {"videoId", "video"}});
        configure({{"bannerEnabled", enabled}, {"interEnabled", enabled}});
        factory->mapToValue<NativeStage>(refTo(&runtime().nativeStage()), "nativeStage");
        createMonitor();
        ads = create<MobrixAdmobAdsModel>();
    }

    Ref<IAdsModel> ads;
};

TEST_F(Ads, AVideoWatchedToItsEndCoversTheGameAndPaysOnce) {
    start();
    ads->showRewarded(1).showRewarded(1);
    EXPECT_EQ(heardAfter(1), "REWARDED_SHOWN");
    EXPECT_TRUE(ads->isShowingVideo());
    EXPECT_TRUE(seesText("Rewarded video"));

    // A full run sends REWARDED_HIDDEN twice, yet the reward counts once.
    EXPECT_EQ(heardAfter(3), "REWARDED_COMPLETE REWARDED_HIDDEN REWARDED_HIDDEN");
    EXPECT_FALSE(ads->isShowingVideo());
    EXPECT_FALSE(seesText("Rewarded video"));
    EXPECT_EQ(ads->reward(), 1);
}

TEST_F(Ads, AVideoThatFailsOrIsSkippedPaysNothing) {
    start();
    // Both answers go to the same model, so a failed video must leave it able to show the next.
    for (const auto& [answer, expected] :
         {std::pair("fail", "REWARDED_HIDDEN"), {"skip", "REWARDED_SHOWN REWARDED_HIDDEN"}}) {
        service("ads", answer);
        ads->showRewarded(1);
        EXPECT_EQ(heardAfter(4), expected);
        EXPECT_FALSE(ads->isShowingVideo());
    }
}

TEST_F(Ads, TheBannerStandsAtTheBottomOnItsStripAndStaysHiddenWhenHiddenBeforeItLoads) {
    start();
    ads->showBanner().hideBanner();
    EXPECT_EQ(heardAfter(), "BANNER_SHOWN BANNER_HIDDEN");
    EXPECT_THAT(visibleTexts(), IsEmpty());

    // The red picture fills the stage, so the game can be told from the black strip. At height
    // 1022, x 720 is still strip and x 730 is banner, which puts the banner's left edge between
    // them.
    show<Image>(make<Texture>(plainBitmap(1920, 1080, 0xFF0000)));
    ads->showBanner();
    heardAfter();
    const Bitmap picture = screenshot();
    EXPECT_THAT(visibleTexts(), ElementsAre("Banner advertisement", "Banner Ad"));
    EXPECT_THAT(colorAt(picture, 960, 1018), isColor(0xFF0000));
    EXPECT_THAT(colorAt(picture, 720, 1022), isColor(0x000000));
    EXPECT_THAT(colorAt(picture, 730, 1022), isColor(0x232B36));
    EXPECT_THAT(colorAt(picture, 1918, 1078), isColor(0x000000));
}

TEST_F(Ads, InterstitialsWaitForTheNetworkAndEachOneLoadsTheNext) {
    service("network", "offline");
    start();
    ads->showInterstitial();
    EXPECT_EQ(heardAfter(), "");
    // The request made offline counts as showing although nothing is announced, and coming online
    // alone does not show it.
    EXPECT_TRUE(ads->isShowingInterstitial());

    service("network", "online");
    EXPECT_EQ(heardAfter(), "ONLINE");
    // The second round passes only if the first interstitial was followed by loading another.
    for (int shown = 0; shown < 2; ++shown) {
        ads->showInterstitial();
        EXPECT_EQ(heardAfter(4), "INTERSTITIAL_SHOWN INTERSTITIAL_HIDDEN");
        EXPECT_FALSE(ads->isShowingInterstitial());
    }
}

TEST_F(Ads, WhatIsSwitchedOffSendsNothing) {
    start(false);
    ads->showBanner().hideBanner().showInterstitial();
    EXPECT_EQ(heardAfter(), "");
}

} // namespace
} // namespace devkit
