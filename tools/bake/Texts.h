/// Joins a folder of text lists into the table that the game reads.
#pragma once

#include "Source.h"

namespace bake {

std::string textTableOf(const fs::path& folder);

} // namespace bake
