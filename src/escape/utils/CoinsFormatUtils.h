/// How every coin counter writes the player's balance.
#pragma once

#include "escape/Prelude.h"

namespace escape {

struct CoinsFormatUtils {
    static constexpr int unlimitedCoins = 1'000'000;

    static std::string formatCoins(int value) { return value < unlimitedCoins ? std::to_string(value) : "∞"; }
};

} // namespace escape
