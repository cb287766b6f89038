/*
 * Gives developers direct access to a running level: printing its contents, forcing hints,
 * scenarios and animations, and moving snapshots to and from files or back in history. Most
 * commands are thin calls on the level model or the hint list. Several set state directly, without
 * the checks that the gameplay commands make, so they can produce situations that normal play does
 * not reach.
 */
#include "escape/commands/game/DebugLevelCommands.h"
#include "escape/commands/game/LevelProgressCommands.h"

#include "platform/Runtime.h"
#include "platform/window/Desktop.h"

namespace escape {
namespace {

// Works on the common interface of models, so the level and the hint list share one way out to a
// file.
void exportSnapshot(const IAppObjectModelImmutable& model) {
    runtime().desktop().offerFile({}, toJson(model.snapshot()));
}

// The callback holds the model by reference, so the model has to be alive when the file's text
// arrives. The state changes there and not when the command itself runs.
void importSnapshot(IAppObjectModel& model) {
    runtime().desktop().askForFile({&model, [&model](const std::string& json) { model.setSnapshot(parseJson(json)); }});
}

} // namespace

void DebugLevelCharsCommand::execute() {
    // Views belong to locations, so their total is summed over all of them: locations with 2, 1
    // and 3 views give 6.
    size_t views = 0;
    for (const auto& location : levelModel->locationList())
        views += location->viewList().size();

    const auto print = [](std::string_view what, size_t count) { logcmd(formatText("{}: {}", what, count)); };
    print("Total items", levelModel->itemList().size());
    print("Collectable items", ranges::count_if(levelModel->itemList(), &IItemModel::collectable));
    print("Minigames", levelModel->miniGameList().size());
    print("Locations", levelModel->locationList().size());
    print("Views / screens", views);
    print("Animations", levelModel->animItemList().size());
    print("Sound items", levelModel->soundItemList().size());
    print("Label items", levelModel->labelItemList().size());
}

void DebugTraceAllLevelItemsCommand::execute() {
    for (const auto& item : levelModel->itemList())
        logcmd(item->id());
}

void DebugTraceAllViewItemsCommand::execute() {
    for (const auto& placement : levelModel->currentLocation()->currentView()->itemList())
        logcmd(placement->id());
}

void DebugTraceCurrentLevelSnapshotCommand::execute() {
    logcmd(toJson(levelModel->snapshot()));
}

// The values have different types; the record holds them all as Value, so one loop can print them
// as text.
void DebugTraceItemPropertiesCommand::actOn(IItemModel& item) {
    const Record properties{
        {"id", item.id()},
        {"inventoryAssetId", item.inventoryAssetId()},
        {"enabled", item.enabled()},
        {"collectable", item.collectable()},
        {"locked", item.locked()},
        {"currentState", item.currentState()},
        {"collected", item.collected()},
        {"selected", item.selected()},
        {"unlocksItems", item.unlocksItems()},
        {"consumed", item.consumed()},
        {"collectedTimestamp", item.collectedTimestamp()},
        {"showCorrectResultOfMiniGame", item.showCorrectResultOfMiniGame()},
        {"miniGameCorrectResult", item.miniGameCorrectResult()},
        {"placedOnView", item.placedOnView()},
        {"touchable", item.touchable()},
    };
    for (const auto& [name, value] : properties)
        logcmd(name + " = " + value.toText());
}

// The snapshot travels as the text of a reported exception, although nothing has failed.
void DebugSendFireLevelSnapshotCommand::execute() {
    crashReporter->trackException(toJson(levelModel->snapshot()), true);
}

void DebugExecuteHintActionCommand::execute() {
    // Only the number at the start of the input is used as the hint's id.
    const auto hint = hintList->getModelById(leadingInt(*id));
    // The hint becomes the list's suitable one before it is shown, so the model agrees with what
    // is on screen.
    hintList->setSuitableHint(hint);
    show(*hint);
}

void DebugPlayVideoHintCommand::execute() {
    // The URL has to be in the hint list before the next command runs.
    hintList->setDebugVideoURL(*id);
    run<ShowVideoHintCommand>();
}

void DebugPlayScenarioByIdCommand::execute() {
    levelModel->setCurrentScenarioId(*id);
}

// Swaps the video first, so that enabling and playing already apply to the new one. It sets both
// states directly and so passes by the conditions that the ordinary enable and play commands
// check.
void DebugPlayFinalAnimCommand::actOn(IAnimItemModel& animation) {
    animation.setVideoId(*replacement);
    logcmd("Enabling anim item: " + *id);
    animation.setEnabled(true);
    logcmd("Playing anim item: " + animation.id());
    animation.setPlaying(true);

    // A view's id is its location's id, an underscore and a last part: the view "room_2_1" leads
    // to the location "room_2". An animation without a view, or on the open one, causes no move.
    if (const OptionalText view = animation.placedOnView(); view && !levelModel->isOnItemView(view))
        levelModel->gotoLocation(view->substr(0, view->rfind('_')), true);
}

void DebugResetMiniGameCompleteStateCommand::actOn(IMiniGameModel& miniGame) {
    miniGame.reset();
}

void WriteSnapshotToFileCommand::execute() {
    exportSnapshot(*levelModel);
}

void LoadSnapshotFromFileCommand::execute() {
    importSnapshot(*levelModel);
}

void WriteHintListStateToFileCommand::execute() {
    exportSnapshot(*hintList);
}

void LoadLevelHintsStateFromFileCommand::execute() {
    importSnapshot(*hintList);
}

void UndoCommand::execute() {
    // A recording is refused before the history is touched, so no step is taken back.
    if (!ensure(!scenarioModel->recording(), "Cannot undo during scenario recording!"))
        return;

    // A missing history and one that has nothing to give both end in an absent value, and the
    // level then keeps its state.
    if (const Value previous = history ? history->undo() : Value(); previous.present())
        setSnapshotWithoutSaving(*levelModel, previous, *appModel);
    logcmd("Returned to previous history snapshot.");
}

} // namespace escape
