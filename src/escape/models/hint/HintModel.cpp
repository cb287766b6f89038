/*
 * Decides whether a hint suits the level, and keeps the hint's price and purchase flag. suits
 * looks for a condition that is broken: fails picks the test by the target that the condition
 * names, and the purchase test follows. An item or mini-game id unknown to the level throws, which
 * findSuitableHint catches to pass the hint over.
 */
#include "escape/models/hint/HintModel.h"

#include "escape/models/level/ILevelModel.h"

namespace escape {
namespace {

bool itemFails(const HintConditionVo& condition, const ILevelModelImmutable& level) {
    const auto item = level.getItemByIdImmutable(*condition.itemId);
    if (!item)
        throw Error("Invalid item id in hints.json: {}", *condition.itemId);
    const int state = item->currentState();
    // Each check returns true when its requirement is broken, so the first true settles the
    // matter. State 0 counts as unchanged: an item in state 2 is passed on as changed.
    return condition.checkCollected(item->collected()) || condition.checkConsumed(item->consumed()) ||
           condition.checkEnabled(item->enabled()) || condition.checkLocked(item->locked()) ||
           condition.checkCurrentState(state) || condition.checkCurrentStateNot(state) ||
           condition.checkStateChanged(state != 0);
}

bool miniGameFails(const HintConditionVo& condition, const ILevelModelImmutable& level) {
    const auto miniGame = level.getMiniGameByIdImmutable(*condition.miniGameId);
    if (!miniGame)
        throw Error("Invalid minigame id in hints.json: {}", *condition.miniGameId);
    return condition.checkCompleted(miniGame->isCompleted()) ||
           condition.checkMiniGameSnapshot(miniGame->progressSnapshot());
}

bool fails(const HintConditionVo& condition, const ILevelModelImmutable& level) {
    // The order sets the priority, and just one target is tested: a condition with both itemId and
    // inView is judged by its item alone.
    if (condition.itemId)
        return itemFails(condition, level);
    if (condition.inView)
        return !level.isOnItemView(condition.inView);
    // With no mini-game open the condition fails, and that test must come first because id() is
    // called on the result.
    if (condition.inMiniGame)
        return !level.currentMiniGameImmutable() || level.currentMiniGameImmutable()->id() != condition.inMiniGame;
    // A condition that names no target does not fail here, which leaves it to the purchase test in
    // suits.
    return condition.miniGameId && miniGameFails(condition, level);
}

} // namespace

bool IHintModelImmutable::suits(const ILevelModelImmutable& level) const {
    // A hint without conditions suits every level, since none_of is true for an empty list.
    return ranges::none_of(conditionList(), [&](const auto& condition) {
        return fails(*condition, level) || condition->checkPurchased(purchased());
    });
}

IHintModel& HintModel::setPurchased(bool value) {
    change(isPurchased, value, HintModelMessage::PURCHASED_CHANGED);
    return *this;
}

IHintModel& HintModel::setPrice(int value) {
    fullPrice = value;
    return *this;
}

Value HintModel::snapshot() const {
    // The price is left out, so a restored hint keeps the one it was given when the list was
    // built.
    return Record{{"id", id()}, {"purchased", isPurchased}};
}

IAppObjectModel& HintModel::setSnapshot(const Value& record) {
    // Set directly rather than through setPurchased, so restoring does not raise
    // PURCHASED_CHANGED.
    isPurchased = record["purchased"].truthy();
    return *this;
}

} // namespace escape
