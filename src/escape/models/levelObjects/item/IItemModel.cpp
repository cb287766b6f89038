#include "escape/models/levelObjects/item/IItemModel.h"

namespace escape {

bool IItemModelImmutable::containsItemToUnlock(const std::string& itemId) const {
    return unlocksItems() && ranges::count(*unlocksItems(), itemId) > 0;
}

bool IItemModelImmutable::canBeManuallyCombined() const {
    return ranges::none_of(config().combines, &CombineVo::disableManualCombine);
}

OptionalText IItemModelImmutable::currentStateSoundId() const {
    const Texts& sounds = stateChangeSoundIdList();
    if (sounds.empty())
        return std::nullopt;
    const int state = currentState();
    return sounds[state >= 0 && state < std::ssize(sounds) ? state : 0];
}

bool IItemModelImmutable::onTouchRedirectsToLocation() const {
    return hasTouch() && !locked() && !config().onTouch->flat(ActionUnitVo::TO_LOCATION).text.value_or("").empty();
}

bool IItemModelImmutable::onTouchChangesState() const {
    return hasTouch() && !locked() && !config().onTouch->flat(ActionUnitVo::CHANGE_ITEMS_STATE).type.empty();
}

OptionalText IItemModel::combineWith(const std::string& itemId) const {
    for (const auto& rule : config().combines) {
        if (rule->withItem == itemId)
            return rule->resultItem;
    }
    return std::nullopt;
}

} // namespace escape
