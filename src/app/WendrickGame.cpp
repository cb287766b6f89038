/*
 * Prepares the game root in a fixed order: the font table first, then the base class's own
 * initialisation, and analytics last, on Android only.
 */
#include "app/WendrickGame.h"

#include "BuildSettings.h"
#include "devkit/utils/FontUtils.h"
#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"
#include "platform/services/Analytics.h"

namespace app {
namespace {

/// Under the family names by which the bundles' texts ask for them.
std::vector<FontFile> embeddedFonts() {
    // Files that share a family name are told apart by the bold flag, and one file may serve
    // several names: BebasNeue-Bold.otf answers for both PF Fuel Pro and Bebas Neue Bold.
    return {
        {"Source Sans Pro", "OpenSans-Regular.ttf"},
        {"Source Sans Pro", "OpenSans-Semibold.ttf", /*bold=*/true},
        {"PF Fuel Pro", "BebasNeue-Bold.otf"},
        {"Bebas Neue Bold", "BebasNeue-Bold.otf"},
        {"Bebas Neue Book", "BebasNeue-Book.otf"},
        {"Bebas Neue Light", "BebasNeue-Light.otf"},
        {"Bebas Neue Regular", "BebasNeue-Regular.otf"},
        {"Bebas Neue Thin", "BebasNeue-Thin.otf"},
        {"Bitter", "RobotoSlab-Bold.otf", /*bold=*/true},
        {"Bitter", "RobotoSlab-Regular.otf"},
        {"Arial", "LiberationSans-Regular.ttf"},
        {"Arial", "LiberationSans-Bold.ttf", /*bold=*/true},
    };
}

/// The game goes on without analytics when the service fails.
void startAnalytics() {
    logd("Starting analytics...");
    try {
        if (runtime().services().analytics->initialize(
                {.gameKey = buildSettings::analyticsKey, .gameSecret = buildSettings::analyticsSecret, .build = "2.x"}))
            logd("Analytics started.");
    } catch (const std::exception&) {
        // Reached only by an exception; when initialize returns false, the log simply lacks its
        // "started" line.
        loge("Cannot start analytics.");
    }
}

} // namespace

void WendrickGame::init() {
    // Set before the base init, so that the list is in place for whatever that builds.
    FontUtils::setEmbeddedFontClassList(embeddedFonts());
    AbstractEscapeGame::init();
    if (PlatformUtils::isAndroid())
        startAnalytics();
}

} // namespace app
