/*
 * Waits until it is on the stage, then follows the program's load events. Each progress event
 * redraws the bar, and completion takes it away before appLoaded() hands over to the subclass.
 */
#include "framework/preloader/AbstractInternalPreloader.h"

#include "platform/Runtime.h"

namespace framework {

using namespace platform;

namespace {

constexpr Color barColor = 0xFFFE6E;
constexpr double barMargin = 200;
constexpr double barHeight = 10;

} // namespace

void AbstractInternalPreloader::init() {
    Sprite::init();
    addEventListener(Event::ADDED_TO_STAGE, {this, &AbstractInternalPreloader::followLoading});
}

void AbstractInternalPreloader::reDrawPreloader(double bytesLoaded, double bytesTotal) {
    // The bar is made at the first progress event and reused by later ones.
    if (!bar)
        addChild(bar = make<Shape>());
    // A total of zero gives an empty bar rather than a division by zero. Half loaded on a stage
    // 1000 wide, the bar is (1000 - 2 * 200) * 0.5 = 300 wide.
    const double loaded = bytesTotal > 0 ? bytesLoaded / bytesTotal : 0;
    bar->clear();
    bar->drawRectangle({barMargin, (stage()->stageHeight() - barHeight) / 2,
                        (stage()->stageWidth() - 2 * barMargin) * loaded, barHeight},
                       barColor);
}

void AbstractInternalPreloader::removePreloader() {
    removeChild(std::exchange(bar, nullptr), true);
}

void AbstractInternalPreloader::appLoaded() {
    throw Error("AbstractInternalPreloader#appLoaded: method MUST be overriden!");
}

void AbstractInternalPreloader::followLoading() {
    // Being added to the stage a second time must not start this again.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &AbstractInternalPreloader::followLoading});
    LoaderInfo& loading = runtime().loaderInfo();
    loading.addEventListener(ProgressEvent::PROGRESS, {this, &AbstractInternalPreloader::onProgress});
    loading.addEventListener(LoaderInfo::COMPLETE, {this, &AbstractInternalPreloader::onComplete});
}

void AbstractInternalPreloader::onProgress(ProgressEvent& event) {
    reDrawPreloader(event.bytesLoaded, event.bytesTotal);
}

void AbstractInternalPreloader::onComplete() {
    removePreloader();
    appLoaded();
}

} // namespace framework
