/*
 * Enters the gameplay commands, their guards and the bar code model into the class registry,
 * sorted into packages. registerGameplayClasses() is the entry point: it opens one package for the
 * commands, passes it through five functions split by subject, then fills the packages for guards
 * and bar codes. Classes are added either with a command name and a help text or by class alone.
 * Nothing is executed here, but a class left out of these lists is not entered by this code.
 */
#include "escape/commands/game/GameplayClasses.h"

#include "escape/commands/game/AchievementCommands.h"
#include "escape/commands/game/ActionCommands.h"
#include "escape/commands/game/AnimItemCommands.h"
#include "escape/commands/game/BarCodeCommands.h"
#include "escape/commands/game/DebugLevelCommands.h"
#include "escape/commands/game/DebugSwitchCommands.h"
#include "escape/commands/game/HintCommands.h"
#include "escape/commands/game/InactivityCommands.h"
#include "escape/commands/game/InteractionCommands.h"
#include "escape/commands/game/InventoryCommands.h"
#include "escape/commands/game/ItemCommands.h"
#include "escape/commands/game/LabelItemCommands.h"
#include "escape/commands/game/LevelProgressCommands.h"
#include "escape/commands/game/MiniGameCommands.h"
#include "escape/commands/game/NavigationCommands.h"
#include "escape/commands/game/PlayTimeCommands.h"
#include "escape/commands/game/ScenarioCommands.h"
#include "escape/commands/game/SoundItemCommands.h"
#include "escape/commands/guards/GameGuards.h"

namespace escape {
namespace {

// The help text after a name is only prose. What a command really reads is set by its Autowired
// fields, so a renamed input has to be changed there, in the action vocabulary and in the text
// here.
void registerItemCommands(ClassRegistry::Package& game) {
    game.add<InteractWithItemCommand>("item_interact", "Interact with specified item. Params: id");
    game.add<InteractWithItemProxyCommand, InteractWithItemProxyCommand_20>();

    // Both executors are needed even for levels of version 2.0, because the first one also handles
    // the completion of a mini-game there. Their main input is an ActionVo object, and they are
    // added without a command name.
    game.add<HandleActionCommand, HandleActionCommand_20>();

    // From here to item_state_change, the classes are the same ones that level actions start
    // through the vocabulary. A changed check or effect in one of them therefore shows both in
    // play and under its command name.
    game.add<EnableItemCommand>("item_enable", "Enables item. Params: itemId");
    game.add<DisableItemCommand>("item_disable", "Disables item. Params: itemId");
    game.add<LockItemCommand>("item_lock", "Locks item by id. Params: id - item id");
    // Also started by the bar code handler once a scanned code matches a locked item.
    game.add<UnlockItemCommand>("item_unlock", "Unlocks item by id. Params: id - item id");
    game.add<CollectItemCommand>("item_collect", "Collect item. Params: id - item id");
    game.add<ConsumeItemCommand>("item_consume", "Consumes item. Params: id - itemId");
    game.add<MakeTouchableItemCommand>("item_touchable", "Make item touchable. Params: id - item id");
    game.add<MakeUnTouchableItemCommand>("item_untouchable", "Make item untouchable. Params: id - item id");
    // A level action hands this command a whole ItemStateVo under the input "state", one for each
    // change that the unit lists.
    game.add<ChangeItemStateCommand>("item_state_change", "Changes item state. Params: itemId");
    // From here to the end of the function, no command has a key in the action vocabulary, so a
    // unit in level data cannot queue one directly.
    game.add<ForceSetItemStateCommand>("item_state_set", "Changes item state to specified. Params: itemId, stateId");
    game.add<ChangeItemInfoIdCommand>("item_info_change", "Changes item info id. Params: id - item id");

    game.add<SelectUnselectCommand>("item_select_unselect",
                                    "Selects or deselects collected item. Params: id - item id; select - true / false");
    game.add<SelectItemCommand>("item_select", "Selects collected item. Params: id - item id;");
    game.add<UnselectAllItemsCommand>("item_all_unselect", "Unselects all collected items. Params: none;");
    game.add<CombineItemsCommand>("item_combine",
                                  "Combines selected item with provided id of item. Params: id - item id");
    game.add<PlaceSelectedItemCommand>("item_pickup", "Places selected item to item. Params: id - item id");
    game.add<UnlockItemWithSelectedItemCommand>("item_unlock_with_selected",
                                                "Unlocks item with selected item. Params: id - item id");
}

// Covers what happens around the items: animations, sounds, labels, movement between places,
// mini-games and bar codes.
void registerSceneCommands(ClassRegistry::Package& game) {
    // The enabling and disabling commands for animations, sounds and labels are each reached in
    // two ways from level data: by their own key, or by a toggle key that picks one from the
    // object's present state.
    game.add<EnableAnimItemCommand>("anim_item_enable", "Enables anim item. Params: id");
    game.add<DisableAnimItemCommand>("anim_item_disable", "Disables anim item. Params: id");
    // Refuses an animation that is disabled, already complete or barred by its play condition, so
    // enabling it may have to come first.
    game.add<PlayAnimItemCommand>("anim_item_play", "Plays anim item. Params: id");
    // Refuses an animation that is disabled or not playing, so a second stop in a row has no
    // effect.
    game.add<StopAnimItemCommand>("anim_item_stop", "Stops anim item. Params: id");
    // These follow playback instead of steering it: they mark an animation as complete, pass on
    // its progress as a number, and settle all animations after a snapshot.
    game.add<CompleteAnimItemCommand, HandleAnimationProgressCommand, UpdateAnimItemsCommand>();
    // Lifts only a silent lock, and inside a level only when the open view shows no enabled,
    // playing animation that locks the game.
    game.add<ReleaseAnimationLockCommand>();

    game.add<EnableSoundItemCommand>("sound_item_enable", "Enables item. Params: itemId");
    game.add<DisableSoundItemCommand>("sound_item_disable", "Disables sound item. Params: itemId");
    game.add<PlaySoundItemCommand>("sound_item_play", "Plays sound item. Params: itemId");
    game.add<StopSoundItemCommand>("sound_item_stop", "Stops sound item. Params: itemId");
    game.add<InvalidatePlayingSoundsCommand>("sound_items_invalidate",
                                             "Starts playing sound items, that are in 'playing' state. Params: none");
    game.add<PlayMainThemeCommand>();

    game.add<EnableLabelItemCommand>("label_enable", "Enables label. Params: id");
    game.add<DisableLabelItemCommand>("label_disable", "Disables label. Params: id");

    game.add<GotoNextViewCommand>("view_goto_next", "Switch to next view of current location. Params: none");
    game.add<GotoPrevViewCommand>("view_goto_prev", "Switch to previous view of current location. Params: none");
    // Level actions start this one too, with no data, when the unit is only a flag.
    game.add<GotoPrevLocationCommand>("location_goto_prev", "Switches to previous location. Params: none");
    // The input name "locationId" is also written in the action vocabulary and in the error text
    // of the action commands, so a new name has to reach all of these places.
    game.add<GotoSpecificLocationCommand>(
        "location_goto_specific", "Switches to specific location. Params: locationId - id of location to transfer");
    // The first of these is queued by the 1.0 executor in place of the plain location command when
    // the action has a target item, and it gets the item's id as well. The other two have keys of
    // their own in the vocabulary.
    game.add<GotoSpecificLocationByItemCommand, AddLocationToHistoryCommand, ClearMovementHistoryCommand>();
    // The background command receives its change as an object under "changeBg" when a level action
    // starts it.
    game.add<ChangeViewBGCommand, ResetPrevViewItemsCommand>();

    // Level actions reach this command even when their target item is locked, since both executors
    // exempt the launch of a mini-game from that check.
    game.add<InitiateLaunchMiniGameCommand>("minigame_init",
                                            "Initiates launch of minigame. Params: miniGameId - id of minigame");
    game.add<MiniGameInvokeCommand>("minigame_current_invoke",
                                    "Invokes current minigame and passes custom string. Params: params");
    game.add<SetMinigameProgressSnapshotCommand>("minigame_current_set_progress",
                                                 "Sets progress of current minigame. Params: json - valid json string");
    game.add<CollectItemFromMiniGameCommand>("item_collect_from_minigame",
                                             "Collects item from minigame. Params: id - itemId");
    game.add<ConsumeItemFromMiniGameCommand>("item_consume_from_minigame",
                                             "Consumes item from minigame. Params: id - itemId");
    game.add<MiniGameCompleteAndExitCommand>(
        "minigame_current_complete", "Completes current minigame and exits. Params: id - minigame id (optional)");
    game.add<MiniGameExitCommand>("minigame_exit", "Exits current minigame. Params: none");
    game.add<SetGameStateCommand, CheckIfCanLaunchMiniGameCommand, MiniGameReadyCommand>();
    game.add<MiniGameCompletePendingCommand, ShowAdsInterstitialAfterMiniGameCommand, MiniGameCompleteCommand>();
    game.add<RemoveCurrentMiniGameCommand, CompleteSolvedMiniGamesCommand>();

    // The two bar code commands work as a pair through the shared model: this one opens it for an
    // item, and the next one reads the item's id and the scanned result back from it.
    game.add<ReadBarCodeCommand>("barcode_read", "Opens barcode scanner. Params: none");
    // Needs no input of its own. It does nothing but log when the item is already unlocked or the
    // code does not match.
    game.add<HandleReceivedBarCodeCommand>("barcode_handle", "Handles received barcode. Params: none");
}

// Covers the end of a level, its stars, the loading and saving of its state, and the counting of
// session time.
void registerProgressCommands(ClassRegistry::Package& game) {
    // The time is an optional input, so a level action can complete the level with the same class
    // without passing any data.
    game.add<LevelCompletedCommand>("level_current_complete",
                                    "Completes current level. Params: time - total playtime in ms");
    // Only the first of these has a key in the vocabulary, and it gets one star's id at a time: a
    // unit with three stars queues it three times.
    game.add<CollectStarCommand, StarSeenCommand, ShowStarOnScreenCommand>();

    game.add<LoadLevelProgressCommand>("level_progress_load", "Loads current level progress. Params: none");
    game.add<LoadLevelHintsStateCommand>("hints_load", "Load current level hints. Params: none");
    game.add<SaveLevelProgressCommand>("level_progress_save", "Saves current level progress. Params: none");
    game.add<SaveLevelHintsStateCommand>("hints_save", "Save current level hints. Params: none");
    game.add<ResetLevelToInitialCommand>("level_reset", "Resets level to initial state. Params: none");
    game.add<GetAndMapLevelSnapshotCommand>(
        "snapshots_map", "Gets and maps current level progress and movement history snapshots. Params: none");
    game.add<LoadLevelStarsCommand, SaveLevelStarsCommand, RestoreLevelSnapshotCommand>();
    game.add<NoteLevelChangeCommand, SaveLevelChangesCommand>();

    game.add<StartSessionTimeCounterCommand, StopSessionTimeCounterCommand, StartOrStopSessionCounterCommand>();
}

// Covers hints, the inactivity timer, and the recording and playback of scenarios.
void registerHelpCommands(ClassRegistry::Package& game) {
    game.add<ChangeHintTextCommand>("hint_text_change", "Changes hint text. Params: text - hint text");
    game.add<PickSuitableHintCommand, ValidateInMiniGameParamCommand, BuyAndShowHintProxyCommand>();
    game.add<PayForLoadedWalkthroughCommand>();
    // The video hint command is also run by debug_play_video, which first stores the URL to use in
    // the hint list.
    game.add<StartAddCoinsTimerCommand, LogCompletedRewardedVideosCommand, ShowVideoHintCommand>();
    game.add<SetHintVideoStateCommand, SetHintVideoExitStateCommand>();

    game.add<StartInactivityTimerCommand, ResetInactivityTimerCommand, PauseInactivityTimerCommand>();
    game.add<UpdateUseHintFirstTimeCommand>();

    // While a recording runs, the undo command refuses to work, so the two should not be combined
    // in a test.
    game.add<StartScenarioRecordCommand>("scenario_record_start", "Starts recording scenario. Params: none");
    game.add<StopScenarioRecordCommand>("scenario_record_stop", "Stops recording scenario. Params: none");
    // ShowScenarioItemCommand is what the SHOW_SCENARIO key of an action starts, with the id under
    // "scenarioId". The 1.0 executor queues it even when the target item is locked.
    game.add<ShowScenarioItemCommand, ShowScenarioCommand, LoadAndPrepareScenarioCommand>();
    game.add<StartScenarioPlaybackCommand, ExecuteScenarioActionCommand, GotoNextScenarioActionCommand>();
    game.add<StopScenarioPlaybackCommand, ClearCurrentScenarioCommand>();
    game.add<KeepScenarioStepCommand, KeepScenarioCompleteCommand>();
}

// These commands sit in the same package as the gameplay commands, and each has a command name of
// its own.
void registerDebugCommands(ClassRegistry::Package& game) {
    game.add<DebugLevelCharsCommand>("debug_level_current_print",
                                     "Prints out current level characteristics. Params: none;");
    // Lists the ids of the whole level, while view_items_print below is limited to the view that
    // is open.
    game.add<DebugTraceAllLevelItemsCommand>("level_items_print",
                                             "Prints out all level items ids to console. Params: none");
    game.add<DebugTraceAllViewItemsCommand>("view_items_print",
                                            "Prints out current view items ids to console. Params: none");
    // Prints the same JSON that the "log" command sends to the crash reporter.
    game.add<DebugTraceCurrentLevelSnapshotCommand>("level_snapshot_print",
                                                    "Prints out level snapshot at current moment. Params: none");
    game.add<DebugTraceItemPropertiesCommand>("item_print", "Prints out item's properties to console. Params: id");
    game.add<DebugSendFireLevelSnapshotCommand>("log", "Test sending level snapshot to Firebase. Params: none");
    // The id is read as a number, and the hint is also made the suitable one in the hint list.
    game.add<DebugExecuteHintActionCommand>("hint_action_execute",
                                            "Executes action of specified hint. Params: id - hint ID");
    game.add<DebugPlayVideoHintCommand>("debug_play_video", "Plays video. Params: id - file name with extension;");
    // Only sets the level's current scenario id; it does not run a playback command itself.
    game.add<DebugPlayScenarioByIdCommand>("scenario_playback_start", "Plays scenario. Params: id - scenario id");
    // Besides the id, which is looked up as a file name, the command reads the input "f", the
    // video to play instead. It can also move the player to the animation's location.
    game.add<DebugPlayFinalAnimCommand>("pa", "Play anim by file name. Params: id - file name without extension");
    // Acts on the mini-game found by its id and calls its reset.
    game.add<DebugResetMiniGameCompleteStateCommand>(
        "minigame_reset", "Resets minigame complete state and progress. Params: id - minigame id");
    // The four file commands are two pairs over the same helpers: the level pair moves the level's
    // snapshot, the hints pair that of the hint list. Neither pair touches the other's state.
    game.add<WriteSnapshotToFileCommand>("level_snapshot_write", "Saves current level snapshot to file. Params: none");
    game.add<LoadSnapshotFromFileCommand>("level_snapshot_read", "Loads level snapshot from file. Params: none");
    game.add<WriteHintListStateToFileCommand>("hints_write", "");
    game.add<LoadLevelHintsStateFromFileCommand>("hints_read", "Load current level hints from file. Params: none");
    // Depends on a snapshot history, which is optional, so in a context without one the level
    // stays as it is.
    game.add<UndoCommand>("undo", "Returns to previous history snapshot. Params: none");

    // This command and the next three share one template and differ only in the settings switch
    // that they are given.
    game.add<DebugShowActionButtonsCommand>("show_action_buttons",
                                            "Shows or hides action buttons. Params: show - true / false;");
    game.add<DebugShowDebugViewCommand>("show_debug_view", "Shows or hides debug view. Params: show - true / false;");
    game.add<DebugShowGUICommand>("show_gui", "Shows or hides inventory and controls. Params: show - true / false;");
    game.add<DebugShowTouchZonesCommand>("debug_show_zones",
                                         "Shows or hides items bound boxes. Params: show - true / false");
    // Switches the setting off and on again, so it works whether or not the banner has been shown
    // before.
    game.add<DebugShowHintBannerCommand>("hint_banner_show", "Shows hint banner. Params: none");
    // Starting and stopping are one template with true or false as its argument; both set the same
    // switch of the application model.
    game.add<DebugStartSaveLevelProgressCommand>("level_progress_start", "Starts saving level progress. Params: none");
    game.add<DebugStopSaveLevelProgressCommand>("level_progress_stop", "Stops saving level progress. Params: none");
}

// Takes the package by value, straight from the registry, because this is the only function that
// adds to it.
void registerGameplayGuards(ClassRegistry::Package guards) {
    guards.add<ApiVersionIs10Guards, ApiVersionIs20Guards, AppIsNotLockedGuards>();
    guards.add<ScenarioIsAutoPlayOrIsNotActiveGuards, ScenarioIsNotActiveGuards>();
    guards.add<ScenarioAffectsLevelProgressGuards, ScenarioAffectsLevelProgressOnCompleteOnlyGuards>();
    guards.add<ScenarioIsNotAffectLevelProgressGuards, ScenarioIsNotAffectLevelProgressOnCompleteGuards>();
}

} // namespace

// Call this once the registry exists and before anything looks these classes up in it.
void registerGameplayClasses(ClassRegistry& registry) {
    // One package object is handed by reference to all five functions, so their classes land under
    // one name. The package names are literal text and do not follow the C++ namespace, so moving
    // a class in the source leaves its registered package unchanged.
    auto game = registry.package("com.quorvane.escape.commands.game");
    registerItemCommands(game);
    registerSceneCommands(game);
    registerProgressCommands(game);
    registerHelpCommands(game);
    registerDebugCommands(game);
    registerGameplayGuards(registry.package("com.quorvane.escape.commands.guards"));
    // The model is entered together with its interface, as the bar code commands ask for the
    // interface and never name the implementation.
    registry.package("com.quorvane.escape.models.barCode").add<IBarCodeModel, BarCodeModel>();
}

} // namespace escape
