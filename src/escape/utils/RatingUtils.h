/// Rates the player's time in a level against the level's average.
#pragma once

#include "escape/Prelude.h"

namespace escape {

struct RatingUtils {
    /// Each of these ratios that the player's time exceeds costs a star.
    static constexpr std::array STARS_COEFFICIENTS{0.75, 1.0, 1.5, 2.0};

    /// From 1 to 5.
    static int getUserLevelStars(double userLevelTime, double averageLevelTime);

    /// The top group that the player reached. Here the average comes first.
    static int getUserLevelPlace(double averageLevelTime, double userLevelTime, int maxPlace = 2000, int minPlace = 25);
};

} // namespace escape
