/// Play times and countdowns as the text of a clock.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

struct TimeFormatUtils {
    static constexpr std::string_view HHMMSS = "hhmmss";
    static constexpr std::string_view MMSS = "mmss";

    /// Whole days are dropped, and a negative count runs back from midnight.
    static std::string formatSeconds(int seconds, std::string_view type = HHMMSS, std::string_view delimiter = ":");
};

} // namespace devkit
