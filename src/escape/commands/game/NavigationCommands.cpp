/*
 * Moves the player between views and locations and keeps the history used for going back. Going to
 * a named location can record the one being left, while going back takes the last id out of the
 * history and adds none. The moves built on MoveCommand also finish a guided walkthrough step, but
 * only when move() reports success.
 */
#include "escape/commands/game/NavigationCommands.h"

#include "escape/commands/game/MiniGameCommands.h"

namespace escape {

void MoveCommand::execute() {
    // Taken before the move, because the move itself may advance the walkthrough; finishGuidedStep
    // then leaves the newer step alone.
    const auto step = guidedStepOf(ownClass());
    if (move())
        finishGuidedStep(step);
}

bool GotoNextViewCommand::move() {
    const auto location = levelModel->currentLocation();
    if (!ensure(location->hasNextView(), "Cannot go to next view: there is no such view."))
        return false;
    location->gotoNextView();
    return true;
}

bool GotoPrevViewCommand::move() {
    const auto location = levelModel->currentLocation();
    if (!ensure(location->hasPrevView(), "Cannot go to previous view: there is no such view."))
        return false;
    location->gotoPrevView();
    return true;
}

bool GotoPrevLocationCommand::move() {
    if (!ensure(history->hasPrevLocation(), "Cannot go to previous location: the history is empty."))
        return false;
    levelModel->gotoLocation(*history->getAndRemovePrevLocationId());
    return true;
}

void GotoSpecificLocationCommand::execute() {
    const auto here = levelModel->currentLocation();
    if (!ensure(here->id() != *locationId || here->canOpenFromSameLocation(),
                "Cannot go to location. You are currently on this location and 'canOpenFromSameLocation' is false!"))
        return;

    // Sets the exit state whether or not a mini-game is open. It comes after the check, so a
    // refused move leaves the state alone.
    run<MiniGameExitCommand>();
    if (here->saveToHistory())
        history->addLocationId(here->id());
    levelModel->gotoLocation(*locationId, true);
}

void GotoSpecificLocationByItemCommand::actOn(IItemModel& item) {
    // The checks stop at the first refusal, so a disabled item that is also locked logs only that
    // it is disabled.
    if (ensure(item.enabled(), "Cannot go to location: item is disabled.") &&
        ensure(!item.locked(), "Cannot go to location: item is locked.") &&
        isInSight(item, "Cannot go to location: item is placed on other view."))
        run<GotoSpecificLocationCommand>({{"locationId", *locationId}});
}

void AddLocationToHistoryCommand::execute() {
    history->addLocationId(*locationId);
}

void ClearMovementHistoryCommand::execute() {
    history->clear();
}

void ChangeViewBGCommand::execute() {
    levelModel->getViewById(changeBg->viewId)->setCurrentBG(changeBg->bgIndex);
}

void ResetPrevViewItemsCommand::execute() {
    levelModel->resetPreviousViewItemsStates();
}

} // namespace escape
