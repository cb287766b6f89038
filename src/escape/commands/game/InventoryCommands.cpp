/*
 * Selects items of the inventory and uses the selected one on another item: to combine, to place
 * or to unlock. The level model holds the selection that these commands share, and the three uses
 * stop when it is empty. Their checks are joined by &&, so the first refusal ends the command
 * before anything changes. Placing and unlocking pass the used item on to ConsumeItemCommand,
 * while combining updates the level model directly.
 */
#include "escape/commands/game/InventoryCommands.h"

namespace escape {
namespace {

constexpr std::string_view nothingSelected = "There are no selected item in inventory.";

bool isSelectable(const IItemModel& item) {
    return ensure(!item.locked(), "Cannot select item: it is locked.") &&
           ensure(item.collectable(), "Cannot select item: it is not collectable.") &&
           ensure(item.collected(), "Cannot select item: it should be collected.") &&
           ensure(!item.consumed(), "Cannot select item: it is already consumed.");
}

} // namespace

void SelectUnselectCommand::actOn(IItemModel& item) {
    if (!isSelectable(item))
        return;
    // Only selecting puts another item away. With "key" selected, selecting "rope" first deselects
    // "key", while unselecting "rope" leaves "key" selected.
    if (const auto selected = levelModel->selectedItem(); *select && selected && selected.get() != &item)
        selected->setSelected(false);
    item.setSelected(select);
}

void SelectItemCommand::actOn(IItemModel& item) {
    // The old selection goes before the new item is checked, so a refused item leaves nothing
    // selected.
    levelModel->deselectAllItems();
    if (isSelectable(item)) {
        logcmd("Selecting item: " + item.id());
        levelModel->setSelectedItem_20(refTo(&item));
    }
}

void UnselectAllItemsCommand::execute() {
    levelModel->deselectAllItems();
}

OptionalText combinationOf(const IItemModel& selected, const IItemModel& other) {
    // If "hook" is selected and only "rope" has the rule, the first lookup is empty and the second
    // finds it. If both have one, the result of the selected item wins.
    const OptionalText result = selected.combineWith(other.id());
    return result ? result : other.combineWith(selected.id());
}

void CombineItemsCommand::actOn(IItemModel& item) {
    const auto selected = levelModel->selectedItem();
    if (!ensure(selected != nullptr, "Cannot combine items: no item selected."))
        return;

    // A scenario lifts only the ban on combining by hand; the rule and its resulting item must
    // exist all the same.
    const bool byScenario = scenarioModel->playing() || scenarioModel->recording();
    const OptionalText resultId = combinationOf(*selected, item);
    // Without a rule no item is looked up and the result stays null. The checks below ask for the
    // rule first, so that case is refused as not combinable and not as an unknown id.
    const auto result = resultId ? levelModel->getItemById(*resultId) : nullptr;
    if (ensure(byScenario || (selected->canBeManuallyCombined() && item.canBeManuallyCombined()),
               "Items cannot be manually combined. Only through scenario.") &&
        ensure(resultId.has_value(), "Cannot combine items: they just cannot be combined.") &&
        ensure(result != nullptr, unknownIdRefusal, resultId)) {
        logProgress(formatText("Combining items: '{}' and '{}'. Result: '{}'", item.id(), selected->id(), resultId));
        // The tapped item decides whether this is reported, but the event carries the id of the
        // result.
        if (isReported(item))
            trackProgress(*resultId, AnalyticsEventEnum::ITEM_COMBINED);
        // Going straight to the model leaves out the checks and reports of CollectItemCommand and
        // ConsumeItemCommand, so a combination sends just the one event above.
        levelModel->itemCollected(result);
        levelModel->itemConsumed(refTo(&item));
        levelModel->itemConsumed(selected);
    }
}

void PlaceSelectedItemCommand::actOn(IItemModel& holder) {
    const auto selected = levelModel->selectedItem();
    if (ensure(selected != nullptr, nothingSelected) &&
        isInSight(holder, "Cannot place item: place holder is placed on other view.", "place holder") &&
        ensure(holder.enabled(), "Cannot place item: place holder is disabled.") &&
        ensure(!holder.consumed(), "Cannot place item: place holder is consumed.") &&
        ensure(!holder.locked(), "Cannot place item: place holder is locked.") &&
        ensure(holder.isPlaceHolderFor() == selected->id(),
               "Cannot place item: selected item should be place to other place holder")) {
        logcmd(formatText("Placing '{}' to '{}'", selected->id(), holder.id()));
        // The holder only moves on to its next state and does not store the item. A holder that
        // reaches state 1 counts as filled for InteractWithItemProxyCommand, which then lets a tap
        // take the item out again.
        holder.nextState();
        run<ConsumeItemCommand>({{"id", selected->id()}});
    }
}

void UnlockItemWithSelectedItemCommand::actOn(IItemModel& item) {
    const auto key = levelModel->selectedItem();
    if (ensure(key != nullptr, nothingSelected) &&
        isInSight(item, "Cannot unlock item: item is placed on other view.") &&
        ensure(item.enabled(), "Cannot unlock item: it is disabled.") &&
        ensure(!item.consumed(), "Cannot unlock item: it is consumed.") &&
        ensure(item.locked(), "Cannot unlock item: it is already unlocked.") &&
        ensure(key->containsItemToUnlock(item.id()), "Cannot unlock item: selected item unlocks other items: {}",
               key->unlocksItems()) &&
        meetsConditions(item, ExtraConditionVo::CONDITION_UNLOCK, "unlock item")) {
        logcmd(formatText("Unlocking '{}' with '{}'", item.id(), key->id()));
        // The item is unlocked directly and not through UnlockItemCommand, whose report would name
        // the item alone; reportUse names the key as well.
        item.unlock();
        reportUse(*key, item);
        run<ConsumeItemCommand>({{"id", key->id()}});
    }
}

void UnlockItemWithSelectedItemCommand::reportUse(const IItemModel& key, const IItemModel& item) {
    const AnalyticsEvent& event = AnalyticsEventEnum::ITEM_UNLOCKED;
    // The unlocked item decides about reporting, not the key. For item "door" and key "card" the
    // label is "door card".
    if (isReported(item))
        analytics->trackEvent(event.category, event.name, item.id() + " " + key.id(),
                              Record{{"levelId", levelModel->id()}, {"itemId_1", item.id()}, {"itemId_2", key.id()}});
}

} // namespace escape
