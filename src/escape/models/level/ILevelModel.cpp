/*
 * Tests extra conditions against the level's items and mini-games. extraConditionMet() picks the
 * conditions of the type asked for, fails() finds the object that each one names, and
 * contradicts() compares the values.
 */
#include "escape/models/level/ILevelModel.h"

namespace escape {
namespace {

// One mismatch is enough: a condition for enabled and state 2 is contradicted by an enabled item
// in state 1.
bool contradicts(const ExtraConditionVo& condition, const IItemModelImmutable& item) {
    return DefinedBoolean::checkValue(condition.enabled, item.enabled()) ||
           DefinedInt::checkValue(condition.currentState, item.currentState()) ||
           DefinedBoolean::checkValue(condition.collected, item.collected()) ||
           DefinedBoolean::checkValue(condition.locked, item.locked()) ||
           DefinedBoolean::checkValue(condition.consumed, item.consumed());
}

bool fails(const ExtraConditionVo& condition, const ILevelModelImmutable& level) {
    // The item goes first: a condition that also names a mini-game is judged by its item alone.
    if (condition.itemId)
        return contradicts(condition, *level.getItemByIdImmutable(*condition.itemId));
    return condition.miniGameId &&
           DefinedBoolean::checkValue(condition.completed,
                                      level.getMiniGameByIdImmutable(*condition.miniGameId)->isCompleted());
}

} // namespace

bool ILevelModelImmutable::extraConditionMet(const ExtraConditionList& conditionList,
                                             std::string_view conditionType) const {
    // Other types are passed over, so a list with none of this type is met.
    return ranges::none_of(conditionList, [&](const auto& condition) {
        return condition->type == conditionType && fails(*condition, *this);
    });
}

ILevelModel& ILevelModel::starCollected(const std::string& starId) {
    levelStarListModel()->starCollected(starId);
    return *this;
}

} // namespace escape
