/*
 * Builds the enabled games in order of their thresholds and draws one of them by chance. The draw
 * uses binary searches, so it relies on the order that init leaves.
 */
#include "escape/models/crossPromo/CrossPromoModel.h"

#include "platform/Runtime.h"

namespace escape {
namespace {

double thresholdOf(const Ref<ICrossPromoGameModelImmutable>& game) {
    // NaN compares false with everything and would break the sorting. As -1 such a game sorts
    // first and lies below every draw.
    return std::isnan(game->chance()) ? -1 : game->chance();
}

} // namespace

void CrossPromoModel::init() {
    AbstractConfiguredModel::init();
    for (const Value& row : *rows_)
        if (const auto vo = make<CrossPromoGameVo>(row); vo->enabled)
            games_.push_back(modelFactory->getInstance<ICrossPromoGameModel>(vo));
    ranges::stable_sort(games_, {}, thresholdOf);
}

Ref<ICrossPromoGameModelImmutable> CrossPromoModel::gameModelImmutable() const {
    if (games_.empty() || thresholdOf(games_.back()) <= 0)
        return nullptr;

    // Drawing below the highest threshold is the same as drawing again after every miss.
    Environment& environment = runtime().environment();
    // With thresholds 0.2 and 0.5, a random 0.6 gives 0.3, and the first threshold not below it is
    // 0.5. A random 0.2 gives 0.1, so 0.2 wins.
    const double drawn = environment.random() * std::min(1.0, thresholdOf(games_.back()));
    const double winning = thresholdOf(*ranges::lower_bound(games_, drawn, {}, thresholdOf));
    const auto tied = ranges::equal_range(games_, winning, {}, thresholdOf);
    return tied[environment.randomBelow(static_cast<int>(tied.size()))];
}

} // namespace escape
