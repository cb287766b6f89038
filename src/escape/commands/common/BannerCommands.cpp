/*
 * Hides the banner if there is an advertisement model, and sets the space kept free at the bottom
 * of the stage.
 */
#include "escape/commands/common/BannerCommands.h"

#include "devkit/ui/StageUtils.h"

namespace escape {

void HideAdsBannerCommand::execute() {
    if (ads)
        ads->hideBanner();
    else
        logcmd("Ads are disabled.");
}

void ShowAdsBannerCommand::execute() {
    if (!ads)
        logcmd("Ads are disabled on configuration level.");
}

void UpdateStageOffset::execute() {
    // Without a model or a visible banner the offset returns to 0.
    ScenixStageUtils::setBottomOffset(ads && ads->bannerIsShown() ? *paddingBottom : 0);
}

void DebugUpdateStageOffset::execute() {
    // The offset comes as text from a command line.
    ScenixStageUtils::setBottomOffset(leadingInt(*offset));
}

} // namespace escape
