/// Shows a rating on a movie's images "star1" to "star5".
#pragma once

#include "devkit/assets/reels/ILumoReel.h"
#include "escape/Prelude.h"

namespace escape {

/// Stops at the first star that the movie lacks.
inline void showRating(const ILumoReel& movie, int stars) {
    for (int number = 1; const auto star = movie.getImageByName(formatText("star{}", number)); ++number)
        star->canvas()->setVisible(number <= stars);
}

} // namespace escape
