/*
 * Turns the ratio of the player's time to the average into stars or a place; a smaller ratio is
 * better in both.
 */
#include "escape/utils/RatingUtils.h"

namespace escape {
namespace {

constexpr double ordinaryRatio = 0.9;
constexpr double recordRatio = 0.15;
constexpr int groupSize = 5;

} // namespace

int RatingUtils::getUserLevelStars(double userLevelTime, double averageLevelTime) {
    const double ratio = userLevelTime / averageLevelTime;
    // A ratio of 0.9 is within 1.0, 1.5 and 2.0, which gives 4 stars.
    return 1 + static_cast<int>(ranges::count_if(STARS_COEFFICIENTS, [=](double limit) { return ratio <= limit; }));
}

int RatingUtils::getUserLevelPlace(double averageLevelTime, double userLevelTime, int maxPlace, int minPlace) {
    const double ratio = userLevelTime / averageLevelTime;
    if (ratio >= ordinaryRatio)
        return maxPlace / 2;
    if (ratio >= recordRatio) {
        const int place = static_cast<int>(minPlace + std::pow(maxPlace, ratio));
        // Rounds up to a higher multiple of 5. A ratio of 0.5 gives 25 + 44.7, cut to 69, and so
        // 70; an exact 70 would become 75.
        return place + groupSize - place % groupSize;
    }
    return minPlace;
}

} // namespace escape
