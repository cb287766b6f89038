/*
 * Applies single changes to an item: whether it is enabled, locked, collected, consumed or
 * touchable, its state, and the close-up shown for it. A typical actOn joins its checks and the
 * item's extra conditions by &&, so the first refusal leaves the item untouched, and then reports
 * and makes the change. Reports go through ReportedItemCommand, which keeps them back while a
 * scenario plays. Collecting and consuming go through the level model, not through the item
 * itself.
 */
#include "escape/commands/game/ItemCommands.h"
#include "escape/commands/Tracking.h"

#include "escape/commands/game/InventoryCommands.h"

namespace escape {
namespace {

// Locking, unlocking and changing state share this rule: a disabled item can still be changed if
// its data forces it.
bool isChangeable(const IItemModel& item) {
    return item.enabled() || item.forceStateChange();
}

} // namespace

bool ReportedItemCommand::isReported(const IItemModel& item) const {
    // Only playing a scenario silences the analytics; recording one does not.
    return !scenarioModel->playing() && item.analyticsSending();
}

void ReportedItemCommand::report(const IItemModel& item, const AnalyticsEvent& event) {
    if (isReported(item))
        trackProgress(item.id(), event);
}

void ReportedItemCommand::trackProgress(const std::string& itemId, const AnalyticsEvent& event) {
    // The item and the event name share one label: "key" and an event named "found" give
    // "key#found".
    track(*analytics, levelModel->id(), event.category, itemId + "#" + event.name);
}

void EnableItemCommand::actOn(IItemModel& item) {
    // The collected check stands outside ensure, so an item already taken is passed over without a
    // refusal text.
    if (ensure(!item.consumed(), "Cannot enable item. It is consumed.") && mayEnable(item) && !item.collected()) {
        report(item, AnalyticsEventEnum::ITEM_ENABLED);
        item.setEnabled(true);
    }
}

void DisableItemCommand::actOn(IItemModel& item) {
    if (mayDisable(item) && !item.collected())
        item.setEnabled(false);
}

void LockItemCommand::actOn(IItemModel& item) {
    if (ensure(isChangeable(item), "Cannot lock item; item disabled and 'forceStateChange' is false") &&
        ensure(!item.locked(), "Cannot lock item. It should be unlocked.") &&
        meetsConditions(item, ExtraConditionVo::CONDITION_UNLOCK, "lock item")) {
        report(item, AnalyticsEventEnum::ITEM_LOCKED);
        item.lock();
    }
}

void UnlockItemCommand::actOn(IItemModel& item) {
    if (ensure(isChangeable(item), "Cannot unlock item; item disabled and 'forceStateChange' is false") &&
        ensure(item.locked(), "Cannot unlock item. It should be locked.") &&
        meetsConditions(item, ExtraConditionVo::CONDITION_UNLOCK, "unlock item")) {
        logProgress("Unlocking item: " + item.id());
        report(item, AnalyticsEventEnum::ITEM_UNLOCKED);
        item.unlock();
    }
}

void CollectItemCommand::actOn(IItemModel& item) {
    // A consumed item may be collected again even while it is disabled, but a disabled item that
    // was not consumed is refused.
    if (ensure(item.collectable(), "Cannot collect item: is not collectable.") &&
        ensure(item.enabled() || item.consumed(),
               "Cannot collect or re-collect item: should be enabled or consumed.") &&
        ensure(!item.locked(), "Cannot collect item: should be unlocked.") &&
        meetsConditions(item, ExtraConditionVo::CONDITION_COLLECT, "collect item")) {
        report(item, AnalyticsEventEnum::ITEM_COLLECTED);
        levelModel->itemCollected(refTo(&item));
        // This sits inside the checks, so a refused collection keeps the current selection.
        run<UnselectAllItemsCommand>();
    }
}

void ConsumeItemCommand::actOn(IItemModel& item) {
    // Refusing a second consumption keeps both the report and the model's update to one for each
    // time the item is used up.
    if (ensure(!item.consumed(), "Cannot consume item: it is already consumed: {}", item.id()) &&
        meetsConditions(item, ExtraConditionVo::CONDITION_CONSUME, "consume item")) {
        report(item, AnalyticsEventEnum::ITEM_CONSUMED);
        levelModel->itemConsumed(refTo(&item));
    }
}

void MakeTouchableItemCommand::actOn(IItemModel& item) {
    if (meetsConditions(item, ExtraConditionVo::CONDITION_TOUCHABLE, "make item touchable"))
        item.setTouchable(true);
}

void MakeUnTouchableItemCommand::actOn(IItemModel& item) {
    if (meetsConditions(item, ExtraConditionVo::CONDITION_UNTOUCHABLE, "make item untouchable"))
        item.setTouchable(false);
}

// The id parameter is read only when no change object was given; otherwise the change names the
// item.
std::string ChangeItemStateCommand::objectId() const {
    return change ? change->itemId : *id;
}

void ChangeItemStateCommand::actOn(IItemModel& item) {
    // Without forceStateChange the item must be both enabled and unlocked. With it neither
    // matters, but the extra conditions still apply.
    if (ensure(isChangeable(item), "Cannot switch item state: item disabled and 'forceStateChange' is false") &&
        ensure(!item.locked() || item.forceStateChange(), "Cannot switch item state: item locked.") &&
        meetsConditions(item, ExtraConditionVo::CONDITION_STATE_CHANGE, "change item state")) {
        // A change that names a state sets exactly that one. Without a change, or with the
        // nextState marker, the item moves one step on.
        if (change && change->state != ItemStateVo::nextState)
            item.setCurrentState(change->state);
        else
            item.nextState();
    }
}

void ForceSetItemStateCommand::actOn(IItemModel& item) {
    // None of the checks of ChangeItemStateCommand apply here, so a locked or disabled item
    // changes too.
    item.setCurrentState(leadingInt(*stateId));
}

void ChangeItemInfoIdCommand::execute() {
    // The step is looked up before the change and finished after it on both paths, so closing the
    // close-up completes a guided step as opening it does.
    const auto step = guidedStepOf(ownClass());
    // No id means that the close-up is to be closed, so the base class, which works on an item, is
    // left out.
    if (textOrNone(id))
        ItemCommand::execute();
    else
        itemInfoModel->setCurrentItemInfoId({});
    finishGuidedStep(step);
}

void ChangeItemInfoIdCommand::actOn(IItemModel& item) {
    // The id is set before zoom(), so whatever reacts to the zoom already finds this item as the
    // current one.
    itemInfoModel->setCurrentItemInfoId(item.id());
    item.zoom();
    // Such an item answers the zoom with its action in place of a close-up.
    if (item.onZoom())
        itemInfoModel->setCurrentItemInfoId({});
}

} // namespace escape
