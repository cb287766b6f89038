/*
 * Turns a touch on an item into further commands, by rules that depend on the level's API version.
 * Both rule sets run inside actOn, which first holds the touch against a guided step and, in free
 * play, afterwards picks a hint and saves. The 1.0 rules plan a queue of commands from the state
 * they find and run it at the end. The 2.0 rules let the item react first, then decide about use
 * and selection from what was noted before the touch and what holds after it.
 */
#include "escape/commands/game/InteractionCommands.h"

#include "escape/commands/game/ActionCommands.h"
#include "escape/commands/game/BarCodeCommands.h"
#include "escape/commands/game/HintCommands.h"
#include "escape/commands/game/InventoryCommands.h"
#include "escape/commands/game/LevelProgressCommands.h"
#include "escape/constraints/ApiVersion.h"

namespace escape {
namespace {

bool isUsableInInventory(const IItemModel& item) {
    return !item.locked() && item.collectable() && item.collected() && !item.consumed();
}

/// The state in which a place holder has its item.
constexpr int filledState = 1;

} // namespace

void InteractWithItemCommand::execute() {
    // A level with any other version ignores the touch.
    if (levelModel->apiVersion() == ApiVersion::API_VERSION_10)
        run<InteractWithItemProxyCommand>();
    else if (levelModel->apiVersion() == ApiVersion::API_VERSION_20)
        run<InteractWithItemProxyCommand_20>();
}

void AbstractInteractionCommand::actOn(IItemModel& item) {
    const auto step = guidedStep();
    // While the guided step asks for "key", a touch on "door" ends here, and so does every touch
    // during a step of another command. The data is read only once the step is known to be an item
    // interaction.
    const bool isAskedFor = guidedStepOf(classOf<InteractWithItemCommand>) &&
                            scenarioModel->currentActionCommandData()["id"].text() == item.id();
    if (step && !isAskedFor)
        return;

    applyRules(item);
    // This follows the rules, so both the picked hint and the saved progress reflect what the
    // touch changed.
    if (isFreePlay())
        run<PickSuitableHintCommand, SaveLevelProgressCommand>();
    finishGuidedStep(step);
}

void AbstractInteractionCommand::reportTouch(IItemModel& item) {
    // A touch without a phase counts as a click. An unknown phase gives a null method, so nothing
    // is reported and the last interacted item stays as it was.
    const std::string phase = interactionPhase.value().textOr("click");
    const auto report = phase == "click"  ? &IItemModel::interactionOccurred
                        : phase == "down" ? &IItemModel::preInteractionOccurred
                        : phase == "up"   ? &IItemModel::postInteractionOccurred
                                          : nullptr;
    if (report) {
        levelModel->setLastInteractedItem(refTo(&item));
        (item.*report)();
    }
}

Ref<IItemViewModelImmutable> AbstractInteractionCommand::placementOf(const IItemModel& item) const {
    return levelModel->currentLocation()->currentView()->getItemViewModelById(item.id());
}

void InteractWithItemProxyCommand::applyRules(IItemModel& item) {
    // Planning is kept apart from running so that decisions do not see each other's effects. For a
    // fitting holder in state 0, placing is queued; planTaking still finds state 0 and does not
    // queue taking the item straight back.
    CommandQueue queue;
    if (item.barCode())
        queue.add<ReadBarCodeCommand>({{"itemId", item.id()}});

    const auto selected = levelModel->selectedItem();
    const bool isUse = !isUsableInInventory(item) && selected && selected.get() != &item;
    if (isUse && isWithinReach(item) && item.locked() && selected->containsItemToUnlock(item.id())) {
        // The tap that unlocks an item neither takes nor touches it.
        queue.add<UnlockItemWithSelectedItemCommand>({{"id", item.id()}});
    } else {
        if (isUsableInInventory(item))
            planInventoryTap(item, queue);
        else if (isUse)
            planUse(*selected, item, queue);
        planTaking(item, queue);
        // This runs at once, so the item's own touch action comes before the commands that wait in
        // the queue.
        if (levelModel->isOnItemView(item.placedOnView()))
            reportTouch(item);
    }

    for (const auto& [type, data] : queue)
        commandMapper->executeCommand(type, data);
}

void InteractWithItemProxyCommand::planInventoryTap(const IItemModel& item, CommandQueue& queue) const {
    // A possible combination wins over selecting. Otherwise the tap toggles: an item that is
    // already selected is put away.
    if (const auto selected = levelModel->selectedItem(); selected && combinationOf(*selected, item))
        queue.add<CombineItemsCommand>({{"id", item.id()}});
    else
        queue.add<SelectUnselectCommand>({{"id", item.id()}, {"select", !item.selected()}});
}

void InteractWithItemProxyCommand::planUse(const IItemModel& selected, const IItemModel& item,
                                           CommandQueue& queue) const {
    // A fitting holder takes the selected item. On anything else the selection is dropped, unless
    // the view does not show the item or its placement listens for overlap clicks.
    if (isWithinReach(item) && !item.locked() && item.isPlaceHolderFor() == selected.id())
        queue.add<PlaceSelectedItemCommand>({{"id", item.id()}});
    else if (const auto placement = placementOf(item); placement && !placement->listenOverlapClick())
        queue.add<SelectUnselectCommand>({{"id", selected.id()}, {"select", false}});
}

void InteractWithItemProxyCommand::planTaking(const IItemModel& item, CommandQueue& queue) const {
    if (!isWithinReach(item) || item.locked())
        return;
    if (item.collectable()) {
        queue.add<CollectItemCommand>({{"id", item.id()}});
    } else if (item.isPlaceHolderFor() && item.currentState() == filledState) {
        // The holder stays in the scene: the item it is meant for is collected, and then the
        // holder's own state is changed.
        queue.add<CollectItemCommand>({{"id", item.isPlaceHolderFor()}});
        queue.add<ChangeItemStateCommand>({{"itemId", item.id()}});
    }
}

bool InteractWithItemProxyCommand::isWithinReach(const IItemModel& item) const {
    return item.enabled() && levelModel->isOnItemView(item.placedOnView());
}

void InteractWithItemProxyCommand_20::applyRules(IItemModel& item) {
    // These are noted before reportTouch, because the item's action can change both the selection
    // and whether the item is collected.
    const bool wasSelected = levelModel->selectedItem().get() == &item;
    const bool wasCollected = item.collected();
    // The touch may take the item, which puts the chosen thing away: it was still used.
    const auto used = levelModel->selectedItem();
    reportTouch(item);

    // The consumed check reads the state after the touch, so a thing that the item's own action
    // has just used up does not act a second time.
    if (used && used.get() != &item && !used->consumed() && item.hasInteractSuccess())
        run<HandleActionCommand_20>(
            {{"actionVo", item.onInteractSuccess()}, {"targetItemId", item.id()}, {"selectedItemId", used->id()}});

    // An item that the current view does not show clears the selection too, unlike in planUse.
    if (const auto placement = placementOf(item); !placement || !placement->listenOverlapClick())
        run<UnselectAllItemsCommand>();
    // Only an item that was in the inventory before the touch and is still there gets selected.
    // The touch that collects it from the scene does not select it, nor does a tap on the selected
    // item select it again.
    if (!wasSelected && wasCollected && item.collected())
        run<SelectItemCommand>({{"id", item.id()}});
}

} // namespace escape
