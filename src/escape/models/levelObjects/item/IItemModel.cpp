/*
 * Answers questions about an item from its configuration and a few live values, such as locked()
 * and currentState(), without changing anything. The touch queries must cope with both forms of
 * data: firstUnit() searches the unit list of an action, and flat() reads the record that has no
 * such list. Callers check hasTouch() before they dereference onTouch, which may be null.
 */
#include "escape/models/levelObjects/item/IItemModel.h"

namespace escape {

bool IItemModelImmutable::containsItemToUnlock(const std::string& itemId) const {
    return unlocksItems() && ranges::count(*unlocksItems(), itemId) > 0;
}

bool IItemModelImmutable::canBeManuallyCombined() const {
    // A single rule with the flag bars the item from all manual combining; an item without rules
    // passes.
    return ranges::none_of(config().combines, &CombineVo::disableManualCombine);
}

OptionalText IItemModelImmutable::currentStateSoundId() const {
    const Texts& sounds = stateChangeSoundIdList();
    if (sounds.empty())
        return std::nullopt;
    const int state = currentState();
    // A state without a sound of its own falls back to the first: with three sounds, state 1 plays
    // the second, and states 5 and -1 play the first.
    return sounds[state >= 0 && state < std::ssize(sounds) ? state : 0];
}

namespace {

// A "2.0" touch list holds its units in order; a "1.0" one keeps them in a flat record.
const ActionUnitVo* firstUnit(const ActionVo& action, ActionUnitVo::Key key) {
    if (!action.actionUnitList)
        return nullptr;
    const auto found = ranges::find(*action.actionUnitList, key, &ActionUnitVo::type);
    // The pointer leads into the action's own list and is good only as long as that action lives.
    return found == action.actionUnitList->end() ? nullptr : &*found;
}

bool hasUnit(const ActionVo& action, ActionUnitVo::Key key) {
    return firstUnit(action, key) != nullptr;
}

} // namespace

bool IItemModelImmutable::onTouchRedirectsToLocation() const {
    if (!hasTouch() || locked())
        return false;
    const ActionVo& touch = *config().onTouch;
    // A listed unit counts by its type alone, but a flat one only if its text is not empty.
    return hasUnit(touch, ActionUnitVo::TO_LOCATION) ||
           !touch.flat(ActionUnitVo::TO_LOCATION).text.value_or("").empty();
}

bool IItemModelImmutable::onTouchChangesState() const {
    if (!hasTouch() || locked())
        return false;
    const ActionVo& touch = *config().onTouch;
    return hasUnit(touch, ActionUnitVo::CHANGE_ITEMS_STATE) ||
           !touch.flat(ActionUnitVo::CHANGE_ITEMS_STATE).type.empty();
}

OptionalText IItemModelImmutable::miniGameOnTouch() const {
    if (!hasTouch())
        return std::nullopt;
    const ActionVo& touch = *config().onTouch;
    // The flat record is read only when there is no list; an empty list therefore gives none.
    if (!touch.actionUnitList)
        return touch.flat(ActionUnitVo::LAUNCH_MINIGAME).text;
    const ActionUnitVo* unit = firstUnit(touch, ActionUnitVo::LAUNCH_MINIGAME);
    return unit ? unit->text : std::nullopt;
}

bool IItemModelImmutable::actsOnTouch() const {
    // Comes first because a collectable, unlocked item acts even without an onTouch action.
    if (onTouchCollectsItem())
        return true;
    // A flat record of "1.0" data may act in ways that only its rules know.
    return hasTouch() && (!config().onTouch->actionUnitList || !config().onTouch->actionUnitList->empty());
}

bool IItemModelImmutable::collectsStarsOnTouch() const {
    if (!hasTouch() || !config().onTouch->actionUnitList)
        return false;
    return ranges::any_of(*config().onTouch->actionUnitList,
                          [](const ActionUnitVo& unit) { return unit.type == ActionUnitVo::COLLECT_STARS; });
}

bool IItemModelImmutable::isUsedWith(const std::string& itemId) const {
    const auto names = [&itemId](const Ref<ActionVo>& action) {
        // Only listed units are searched, so an action kept as a flat record never names an item.
        return action && action->actionUnitList &&
               ranges::any_of(*action->actionUnitList,
                              [&itemId](const ActionUnitVo& unit) { return unit.withItemId == itemId; });
    };
    return names(config().onTouch) || names(onInteractSuccess());
}

OptionalText IItemModel::combineWith(const std::string& itemId) const {
    // The first matching rule wins, and disableManualCombine is not looked at. A match without a
    // resultItem gives none, just as no match does.
    for (const auto& rule : config().combines) {
        if (rule->withItem == itemId)
            return rule->resultItem;
    }
    return std::nullopt;
}

} // namespace escape
