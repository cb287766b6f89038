/// On which kind of system the game runs.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

struct PlatformUtils {
    static bool isIOS() { return runtime().options().platform == PlatformKind::Ios; }
    static bool isAndroid() { return runtime().options().platform == PlatformKind::Android; }
    static bool isMobile() { return isIOS() || isAndroid(); }
    /// A browser runs on a desktop system too.
    static bool isDesktop() { return !isMobile(); }
    static bool isInstalled() { return !isWeb(); }
    static bool isWeb() { return runtime().options().platform == PlatformKind::Web; }

    static std::string_view systemFontName() { return isMobile() ? "Helvetica" : "Arial"; }

    /// Judged by the end of the text alone.
    static std::string_view getLineSeparator(std::string_view text) {
        return text.ends_with("\r\n") ? "\r\n" : text.ends_with('\r') ? "\r" : "\n";
    }
};

} // namespace devkit
