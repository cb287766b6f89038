/// An advertisement network whose every advertisement is a labelled placeholder.
#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/standins/Placeholder.h"
#include "platform/services/standins/StandIn.h"

namespace platform {

class LocalAdNetwork final : public AdNetwork, public StandIn {
public:
    /// How long an interstitial or a video covers the game.
    static constexpr double showSeconds = 3;

    /// "fail" has nothing to load; with "skip" the player closes a video before it has paid.
    LocalAdNetwork() : StandIn({"ok", "fail", "skip"}) {}

    void start(const std::string&, Events listener) override { events = std::move(listener); }

    void initBanner(const std::string& unitId, BannerFormat format) override;
    void loadBanner() override { load(AdType::Banner); }
    BannerSize bannerSize() const override { return {468, 60}; }
    void moveBanner(double x, double y) override { banner->setPosition(x, y); }
    void setBannerVisible(bool visible) override { banner->setVisible(visible); }

    void initInterstitial(const std::string&) override { loaded.erase(AdType::Interstitial); }
    void loadInterstitial() override { load(AdType::Interstitial); }
    void showInterstitial() override { show(AdType::Interstitial, "Interstitial advertisement"); }

    void loadVideo(const std::string&) override { load(AdType::RewardedVideo); }
    bool isVideoReady() const override { return loaded.contains(AdType::RewardedVideo); }
    void showVideo() override { show(AdType::RewardedVideo, "Rewarded video advertisement"); }

private:
    void load(AdType type);
    void show(AdType type, const std::string& label);
    void close(AdType type);

    Events events;
    std::set<AdType> loaded;
    Ref<Placeholder> banner;
    Ref<Placeholder> cover;
};

} // namespace platform
