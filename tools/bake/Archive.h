/// Writes a painted library as the zip archive that the game loads.
#pragma once

#include "Movie.h"

namespace bake {

std::string archiveOf(const Library& library);

} // namespace bake
