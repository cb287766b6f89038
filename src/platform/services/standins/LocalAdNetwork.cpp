/*
 * Plays out advertisements with placeholders and timers, and sends its events through `later`
 * instead of from inside the caller's own call. A load adds its type to `loaded`; a show takes it
 * out again and creates the cover, which a delayed call closes after `showSeconds`.
 */
#include "platform/services/standins/LocalAdNetwork.h"

#include "platform/Runtime.h"
#include "platform/services/NetworkInfo.h"

namespace platform {
namespace {

constexpr Color slate = 0x232B36;

constexpr int cannotShow = 1;
constexpr int networkError = 2;
constexpr int noFill = 3;

} // namespace

void LocalAdNetwork::initBanner(const std::string&, BannerFormat) {
    banner = make<Placeholder>("Banner advertisement", slate);
    banner->setSize(bannerSize().width, bannerSize().height);
    banner->setVisible(false);
    later([this] { events.bannerMeasured(bannerSize()); });
}

void LocalAdNetwork::load(AdType type) {
    later([this, type] {
        // Connection and answer are read when the delayed call runs, so a change made after `load`
        // still decides the result.
        if (!runtime().services().network->isConnected())
            return events.failed(type, networkError);
        if (answers("fail"))
            return events.failed(type, noFill);
        loaded.insert(type);
        events.loaded(type);
    });
}

void LocalAdNetwork::show(AdType type, const std::string& label) {
    // The erase runs first, so a show refused because of a cover also uses up its advertisement
    // and needs a new load.
    if (!loaded.erase(type) || cover)
        return later([this, type] { events.failed(type, cannotShow); });

    cover = make<Placeholder>(label, slate);
    runtime().realClock().delayCall({this, [this, type] { close(type); }}, showSeconds);
    if (type == AdType::RewardedVideo)
        later(events.videoBegan);
}

void LocalAdNetwork::close(AdType type) {
    // Empties `cover` before the events are queued, so a listener that hears of the closing can
    // show the next advertisement.
    std::exchange(cover, nullptr)->removeFromParent(true);
    if (type == AdType::RewardedVideo && !answers("skip")) {
        later([this] { events.rewardDelivered("coins", 1); });
        later(events.videoEnded);
    }
    later([this, type] { events.closed(type); });
}

} // namespace platform
