/// The application's identity, and the forms of its version that the static server and the store go by.
#pragma once

#include "escape/Prelude.h"

namespace escape {

struct AppVersion {
    /// The descriptor's for an installed application, and the defaults in a browser.
    static AppVersion ofRunningGame();

    /// The first three characters, so "1.10.3" gives "1.1".
    std::string getShortVersion() const { return version.substr(0, 3); }
    /// "1.2.5" gives "1002005". Only the first six characters count.
    std::string getLongVersion() const;

    std::string version = "1.0.0";
    std::string id = "com.quorv.app";
};

} // namespace escape
