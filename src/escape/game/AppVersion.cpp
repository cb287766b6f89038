/*
 * Reads the version and id of an installed application, and pads version parts to three digits.
 */
#include "escape/game/AppVersion.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Options.h"

namespace escape {

AppVersion AppVersion::ofRunningGame() {
    if (!PlatformUtils::isInstalled())
        return {};
    return {std::string(applicationVersion), std::string(applicationId)};
}

std::string AppVersion::getLongVersion() const {
    // The cut comes before the split, so "1.10.35" is read as "1.10.3" and gives "1010003".
    auto parts = split(version.substr(0, 6), '.');
    for (auto& part : std::span(parts).subspan(1))
        part = formatText("{:0>3}", part);
    return join(parts, "");
}

} // namespace escape
