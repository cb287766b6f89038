/// The versions of the level data format.
#pragma once

#include "escape/Prelude.h"

namespace escape {

struct ApiVersion {
    static constexpr std::string_view API_VERSION_10 = "1.0";
    static constexpr std::string_view API_VERSION_20 = "2.0";
};

} // namespace escape
