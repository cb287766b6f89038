/*
 * Shows banners, interstitials and rewarded videos through the platform's ad network, and turns
 * its callbacks into messages for the game. Requests set flags and ask the network to load or
 * show; the callbacks later read and clear those flags, so an advertisement may appear well after
 * it was asked for. A black strip on the stage lies in the banner's place and follows its size.
 * Banners and interstitials work only if enabled, while videos are loaded on demand.
 */
#include "devkit/ads/MobrixAdmobAdsModel.h"

#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace devkit {

/// The black band across the screen that holds a banner's place.
class BannerStrip final : public Sprite {
public:
    void init() override {
        Sprite::init();
        label->setAutoSize(TextAutoSize::Horizontal);
        // The height is fixed to that of the text so that resize() can centre it: a label 30 high
        // in a strip of 70 stands at 20.
        label->setHeight(label->textBounds().height);
        label->setX(20);
        addChild(band);
        addChild(label);
        setVisible(false);
    }

    void resize(double width, double height) {
        // Without clearing, each new size would be drawn over the earlier ones.
        band->clear();
        band->drawRectangle({0, 0, width, height}, 0x000000);
        label->setY((height - label->height()) / 2);
    }

private:
    Ref<Shape> band = make<Shape>();
    Ref<TextField> label = make<TextField>(0, 0, "Banner Ad", TextFormat{.size = 24, .color = 0xFFFFFF});
};

namespace {

using enum AdsModelMessage;

constexpr double unmeasuredBannerHeight = 70;

AdNetwork& network() {
    return *runtime().services().ads;
}

} // namespace

void MobrixAdmobAdsModel::init() {
    AbstractModel::init();
    // The callbacks are handed over before anything is loaded, so that no answer is missed.
    network().start(admobAppId, {.loaded = {this, &MobrixAdmobAdsModel::onLoaded},
                                 .failed = {this, &MobrixAdmobAdsModel::onFailed},
                                 .closed = {this, &MobrixAdmobAdsModel::onClosed},
                                 .bannerMeasured = {this, &MobrixAdmobAdsModel::onBannerMeasured},
                                 .videoBegan = {this, &MobrixAdmobAdsModel::onVideoBegan},
                                 .videoEnded = {this, [this] { endVideo("onAdEndPlaying"); }},
                                 .rewardDelivered = {this, &MobrixAdmobAdsModel::onRewardDelivered}});
    if (bannerEnabled)
        initBanner();
    if (interEnabled)
        initInterstitial();
}

void MobrixAdmobAdsModel::dispose() {
    // There is a strip only if banners are enabled.
    if (strip)
        strip->removeFromParent(true);
    AbstractModel::dispose();
}

void MobrixAdmobAdsModel::initBanner() {
    strip = make<BannerStrip>();
    nativeStage->addChild(strip);
    network().initBanner(bannerId, AdNetwork::BannerFormat::ScreenWide);
}

// Offline, the first load waits for the network monitor to report a connection.
void MobrixAdmobAdsModel::initInterstitial() {
    network().initInterstitial(interId);
    if (networkMonitor->online())
        network().loadInterstitial();
    else
        networkMonitor->addMessageListener(NetworkMonitorModelMessage::ONLINE,
                                           {this, &MobrixAdmobAdsModel::loadFirstInterstitial});
}

void MobrixAdmobAdsModel::loadFirstInterstitial() {
    // Listens once only, or every later reconnection would come here again.
    networkMonitor->removeMessageListener(NetworkMonitorModelMessage::ONLINE,
                                          {this, &MobrixAdmobAdsModel::loadFirstInterstitial});
    if (!interLoaded)
        network().loadInterstitial();
}

IAdsModel& MobrixAdmobAdsModel::showBanner() {
    // This guard also protects the strip, which does not exist while banners are disabled.
    if (!bannerEnabled)
        return *this;
    // Remembered because the banner loads later: onLoaded() reads it, so a banner hidden in the
    // meantime stays hidden. The strip and the message do not wait for the load.
    showingBanner = true;
    strip->setVisible(true);
    network().loadBanner();
    bubbleMessage(BANNER_SHOWN);
    return *this;
}

IAdsModel& MobrixAdmobAdsModel::hideBanner() {
    if (!bannerEnabled)
        return *this;
    showingBanner = false;
    network().setBannerVisible(false);
    strip->setVisible(false);
    bubbleMessage(BANNER_HIDDEN);
    return *this;
}

IAdsModel& MobrixAdmobAdsModel::showInterstitial() {
    if (!interEnabled)
        return *this;
    showingInterstitial = true;
    // Showing uses up the loaded advertisement, so another call shows nothing until the next one
    // has loaded.
    if (std::exchange(interLoaded, false)) {
        network().showInterstitial();
        bubbleMessage(INTERSTITIAL_SHOWN);
    }
    return *this;
}

// May run twice for one request. If no video is ready, it keeps the amount and starts a load, and
// onLoaded() calls it again with that amount to play the video.
IAdsModel& MobrixAdmobAdsModel::showRewarded(int reward) {
    keptReward = reward;
    showingVideo = true;
    playVideoWhenLoaded = !videoAvailable();
    if (playVideoWhenLoaded)
        network().loadVideo(videoId);
    else
        network().showVideo();
    return *this;
}

bool MobrixAdmobAdsModel::videoAvailable() const {
    return network().isVideoReady();
}

// Centres the banner at the bottom. On a stage of 1920 by 1080, a banner of 1280 by 100 goes to
// 320, 980, while the strip spans all 1920 at the same height.
void MobrixAdmobAdsModel::placeBanner(AdNetwork::BannerSize size) {
    const double top = nativeStage->stageHeight() - size.height;
    network().moveBanner((nativeStage->stageWidth() - size.width) / 2, top);
    strip->setY(top);
    strip->resize(nativeStage->stageWidth(), size.height);
}

void MobrixAdmobAdsModel::onLoaded(AdType type) {
    if (type == AdType::Banner) {
        log("banner Ad was loaded");
        placeBanner(network().bannerSize());
        network().setBannerVisible(showingBanner);
    } else if (type == AdType::Interstitial) {
        log("Interstitial Ad was loaded");
        interLoaded = true;
    } else {
        log("Video Ad was loaded");
        if (playVideoWhenLoaded)
            showRewarded(keptReward);
    }
}

void MobrixAdmobAdsModel::onFailed(AdType type, int errorCode) {
    const auto line = formatText("Failed to load ad: {} {}", static_cast<int>(type), errorCode);
    // Returns early because endVideo() writes the line itself and also tells the game that the
    // video is over.
    if (type == AdType::RewardedVideo)
        return endVideo(line);
    log(line);
    if (type == AdType::Interstitial)
        showingInterstitial = false;
}

void MobrixAdmobAdsModel::onClosed(AdType type) {
    if (type == AdType::RewardedVideo) {
        endVideo("Rewarded Ad was closed");
    } else if (type == AdType::Interstitial) {
        log("Interstitial Ad was closed");
        // Cleared before the next load is requested, so that its answer is not overwritten, and
        // before the message, so that listeners find nothing showing.
        showingInterstitial = interLoaded = false;
        network().loadInterstitial();
        bubbleMessage(INTERSTITIAL_HIDDEN);
    }
}

// A side that is not positive counts as unmeasured: 0 by 0 becomes the stage's width by 70.
void MobrixAdmobAdsModel::onBannerMeasured(AdNetwork::BannerSize size) {
    log("onBannerAdSizeReceived " + numberToText(size.width) + " " + numberToText(size.height));
    placeBanner({size.width > 0 ? size.width : nativeStage->stageWidth(),
                 size.height > 0 ? size.height : unmeasuredBannerHeight});
}

void MobrixAdmobAdsModel::onVideoBegan() {
    log("onAdBeginPlaying");
    // The request is fulfilled, so a later load must not start another video.
    playVideoWhenLoaded = false;
    bubbleMessage(REWARDED_SHOWN);
}

// The network's type and amount are only logged; the message carries neither.
void MobrixAdmobAdsModel::onRewardDelivered(const std::string& type, int amount) {
    log(formatText("onDeliverReward Type: {} amount: {}", type, amount));
    showingVideo = false;
    bubbleMessage(REWARDED_COMPLETE);
}

// The common ending for a video that has played out, been closed or failed to load. One video can
// pass here twice, at its end and at its closing. The flags are cleared first, so a listener that
// asks for another video at once does not have its request undone.
void MobrixAdmobAdsModel::endVideo(const std::string& logLine) {
    log(logLine);
    showingVideo = playVideoWhenLoaded = false;
    bubbleMessage(REWARDED_HIDDEN);
}

} // namespace devkit
