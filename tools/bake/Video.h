/// Films a movie.
#pragma once

#include "Movie.h"
#include "Recipe.h"

namespace bake {

/// An MP4 file of what the painted movie shows inside `box`. The sound track may be null.
std::string videoOf(const Movie& movie, const Rect& box, const Recipe* soundTrack);

} // namespace bake
