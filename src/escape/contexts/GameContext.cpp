/*
 * Brings one level from loaded resources to play and keeps its progress stored while it runs. The
 * load started in init() ends in resourcesLoaded(), where setUp() maps commands, shares resources,
 * creates models and screens and restores the stored state, each step relying on the ones before
 * it. Only then does isPlaying turn true, and from that point handleMessage() saves whatever a
 * message changed in the level. A throw during set-up ends in loadFailed() instead, with isPlaying
 * still false.
 */
#include "escape/contexts/GameContext.h"

#include "devkit/assets/reels/ReelBundle.h"
#include "escape/commands/common/ExitCommands.h"
#include "escape/commands/common/LoadResourcesCommands.h"
#include "escape/commands/game/AchievementCommands.h"
#include "escape/commands/game/HintCommands.h"
#include "escape/commands/game/InactivityCommands.h"
#include "escape/commands/game/LevelProgressCommands.h"
#include "escape/commands/game/MiniGameCommands.h"
#include "escape/commands/game/PlayTimeCommands.h"
#include "escape/commands/game/SoundItemCommands.h"
#include "escape/contexts/GameCommandTable.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/history/MovementHistoryModel.h"
#include "escape/models/inactivity/InactivityTimerModel.h"
#include "escape/models/itemInfo/ItemInfoModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/level/LevelVo.h"
#include "escape/models/levelObjects/star/LevelStarListModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/textHint/TextHintModel.h"
#include "escape/models/time/SessionPlayTimeModel.h"
#include "platform/display/TextureAtlas.h"

namespace escape {

void GameContext::init() {
    ModuleContext::init();
    addMessageListener(MiniGameResourcesModelMessage::RESOURCES_LOADED, {this, &GameContext::shareMiniGameBundle});
    // Set before the load command runs, because resourcesLoaded() reads the level's data through
    // this reference.
    resources = createResourceModel<IGameResourcesModel>();
    executeCommand<LoadGameResourcesCommand>();
}

/// The next level replaces the other values in the shared factories, but it would be served these.
void GameContext::release() {
    modelFactory->unmapValue<IHintListModel>();
    modelFactory->unmapValue<TextureAtlas>("itemsInfoAtlas");
    uiFactory->unmapValue<TextureAtlas>("itemsInfoAtlas");
    ModuleContext::release();
}

// READY is bubbled only after setUp() has finished, and the main command table answers it with
// SetLobbyOrGameStateCommand. The commands of startPlaying() follow that.
void GameContext::resourcesLoaded() {
    if (!appModel->currentLevelId()) // it was left while it loaded
        return;
    try {
        setUp();
    } catch (const std::exception& error) {
        // Without its table a half-built level cannot be saved over the player's progress.
        clear();
        // clear() has removed the command table, so the alert's own commands are mapped again
        // before loadFailed() shows one.
        mapAlertCommands();
        return loadFailed(error.what());
    }
    isPlaying = true;
    bubbleMessage(ContextMessage::READY);
    startPlaying();
}

// Counts how deep message handling is nested, so that one save covers a whole chain. If message A
// makes a command send B, the count goes 1, 2, 1: B is just passed on, and the check runs once
// after A. ScopeExit lowers the count even when a handler throws; otherwise it would stay above
// zero and no later message would be followed by a save. isDisposed() is asked before the level is
// touched, as the message may have ended it.
void GameContext::handleMessage(const IMessage& message) {
    const ScopeExit handled([this] { --messagesInHand; });
    if (++messagesInHand > 1)
        return ModuleContext::handleMessage(message);
    ModuleContext::handleMessage(message);
    // The messages of the save itself are part of this one.
    if (isPlaying && !isDisposed() && level->hasUnsavedChanges())
        executeCommand<SaveLevelChangesCommand>();
}

// Serves a failed load as well as a failed set-up. ExitLevelCommand is handed to the alert as a
// class and is not executed here.
void GameContext::loadFailed(const std::string& reason) {
    logFailure(formatText("Cannot play {}: {}", *levelId, reason));
    showError(interfaceText("alert_level_load_error_text"), classOf<ExitLevelCommand>);
}

// Commands are mapped first so that messages sent by the later steps find their answers. Models
// need the shared resources, screens need the shared models, and progress is restored last, when
// all of them exist to take it.
void GameContext::setUp() {
    mapGameCommands(*this);
    shareLevelResources();
    createModels();
    createScreens();
    executeCommand<PlayMainThemeCommand>();
    restoreProgress();
}

void GameContext::shareLevelResources() {
    shareResources(*resources);
    // The same object goes out under two interfaces: factory gets the full one, viewFactory and
    // uiFactory the Immutable one. createModels() follows this pattern too.
    share<IHintListModel>(resources->hintListModel(), {factory});
    share<IHintListModelImmutable>(resources->hintListModel(), {viewFactory, uiFactory});
    // A level may come without this atlas; nothing is then shared under the name.
    if (const auto atlas = resources->itemsInfoAtlas())
        share<TextureAtlas>(atlas, {uiFactory}, "itemsInfoAtlas");
}

void GameContext::createModels() {
    // Has to be in modelFactory before the models below are created from it.
    share<LevelVo>(make<LevelVo>(resources->levelDataJson()), {modelFactory});
    level = createModel<ILevelModel>();
    share<ILevelModelImmutable>(level, {viewFactory});
    // The history and the star list belong to the level model and are fetched from it, not created
    // separately, so commands and views work on the level's own state.
    share<IMovementHistoryModel>(level->movementHistoryModel(), {factory});
    share<IMovementHistoryModelImmutable>(level->movementHistoryModel(), {viewFactory});
    share<ILevelStarListModel>(level->levelStarListModel(), {factory});
    share<ILevelStarListModelImmutable>(level->levelStarListModel(), {viewFactory});

    share<IItemInfoModelImmutable>(createModel<IItemInfoModel>(), {viewFactory});
    share<ITextHintModelImmutable>(createModel<ITextHintModel>(), {viewFactory});
    createModel<ISessionPlayTimeModel>();
    createStateModel("gameStateModel");
    share<IMiniGameResourcesModel>(createResourceModel<IMiniGameResourcesModel>(), {viewFactory});
    share<IScenarioPlayerModelImmutable>(createModel<IScenarioPlayerModel>(), {viewFactory});
    createModel<IInactivityTimerModel>();
}

// isPlaying is still false here, so handleMessage() does not store the level again for changes
// that come from loading it.
void GameContext::restoreProgress() {
    // Entering the stored view can collect a star, which saves the whole list of them.
    executeCommand<LoadLevelStarsCommand>();
    executeCommand<LoadLevelProgressCommand>();
    executeCommand<LoadLevelHintsStateCommand>();
}

void GameContext::startPlaying() {
    executeCommand<CompleteSolvedMiniGamesCommand>();
    executeCommand<ShowStarOnScreenCommand>();
    executeCommand<ValidateInMiniGameParamCommand>();
    executeCommand<StartSessionTimeCounterCommand>();
    executeCommand<PickSuitableHintCommand>();
    executeCommand<InvalidatePlayingSoundsCommand>();
    executeCommand<StartInactivityTimerCommand>();
    // Commands run from here need not be inside a message, so handleMessage() may not see what
    // they changed. This last command stores it.
    executeCommand<SaveLevelChangesCommand>();
}

void GameContext::shareMiniGameBundle(const IMessage& message) {
    share<IReelBundle>(message.targetAs<IMiniGameResourcesModel>()->assetsBundle(), {uiFactory}, "miniGameBundle");
}

} // namespace escape
