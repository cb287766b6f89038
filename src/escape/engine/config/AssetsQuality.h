/// Which set of pictures suits the device's screen.
#pragma once

#include "escape/Prelude.h"

namespace escape {

LARKMONT_ENUM(AssetsQuality, SD, HD);

/// What the set's file names end in.
constexpr std::string_view suffixOf(AssetsQuality quality) {
    return quality == AssetsQuality::SD ? "-sd" : "-hd";
}

} // namespace escape
