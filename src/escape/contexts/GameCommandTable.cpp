/*
 * Binds the messages of a level's models and screens to the commands that answer them.
 * mapGameCommands() fills one table section by section, and two helpers add the guards that recur:
 * one for the player's input, one for the consequences of a change. Some messages have rows in
 * several sections, so changing what such a message sets off means looking at all of them. A row
 * without guards is not held back by a walkthrough or by the game's lock.
 */
#include "escape/contexts/GameCommandTable.h"

#include "devkit/ads/IAdsModel.h"
#include "escape/commands/common/AlertCommands.h"
#include "escape/commands/common/ExitCommands.h"
#include "escape/commands/common/PauseCommands.h"
#include "escape/commands/common/ProgressCommands.h"
#include "escape/commands/common/RewardedVideoCommands.h"
#include "escape/commands/common/SettingsCommands.h"
#include "escape/commands/game/AchievementCommands.h"
#include "escape/commands/game/ActionCommands.h"
#include "escape/commands/game/AnimItemCommands.h"
#include "escape/commands/game/BarCodeCommands.h"
#include "escape/commands/game/HintCommands.h"
#include "escape/commands/game/InactivityCommands.h"
#include "escape/commands/game/InteractionCommands.h"
#include "escape/commands/game/ItemCommands.h"
#include "escape/commands/game/LevelProgressCommands.h"
#include "escape/commands/game/MiniGameCommands.h"
#include "escape/commands/game/NavigationCommands.h"
#include "escape/commands/game/PlayTimeCommands.h"
#include "escape/commands/game/ScenarioCommands.h"
#include "escape/commands/guards/GameGuards.h"
#include "escape/models/resources/IResourceModels.h"
#include "escape/views/mediators/GameViewMessages.h"
#include "escape/views/mediators/MainViewMessages.h"

namespace escape {
namespace {

/// For the player's own input.
void whenPlayerMayAct(MappingConfigList row) {
    // A new row for a tap or a button should come through here, or neither a running walkthrough
    // nor the game's lock would hold it back.
    row.addGuards<ScenarioIsAutoPlayOrIsNotActiveGuards, AppIsNotLockedGuards>();
}

/// For what follows a change of the level, unless a walkthrough made it only for show.
void whenProgressCounts(MappingConfigList row) {
    // The lock is not asked about, so these follow-ups also run while the game is locked, as
    // during an animation.
    row.addGuards<ScenarioIsAutoPlayOrIsNotActiveGuards, ScenarioAffectsLevelProgressGuards>();
}

// The payload is fixed when the row is mapped, which lets one SetGameStateCommand serve every
// transition in this table.
Value gameState(GameState state) {
    return Record{{"state", state}};
}

void mapInteraction(ICommandMapper& table) {
    using Scene = ViewViewMessage;
    // Press, release and click on a scene item all reach the same command, as does selecting an
    // item in the inventory in the next row.
    whenPlayerMayAct(table.map<InteractWithItemCommand>({Scene::ITEM_CLICKED, Scene::ITEM_DOWN, Scene::ITEM_UP}));
    whenPlayerMayAct(table.map<InteractWithItemCommand>(InventoryViewMessage::ITEM_SELECT_UNSELECT));
    whenPlayerMayAct(table.map<ChangeItemInfoIdCommand>(InventoryViewMessage::ZOOM_CLICKED));
    whenPlayerMayAct(table.map<ChangeItemInfoIdCommand>(ItemInfoViewMessage::TOUCHED));
    // Unlike the taps above, a bar code result has no guards, so it is handled during a lock or a
    // walkthrough too.
    table.map<HandleReceivedBarCodeCommand>(BarCodeModelMessage::ON_RESULT);
}

void mapNavigation(ICommandMapper& table) {
    whenPlayerMayAct(table.map<GotoPrevLocationCommand>(ControlsViewMessage::GOTO_PREV_LOCATION));
    whenPlayerMayAct(table.map<GotoNextViewCommand>(ControlsViewMessage::GOTO_NEXT_VIEW));
    whenPlayerMayAct(table.map<GotoPrevViewCommand>(ControlsViewMessage::GOTO_PREV_VIEW));
    whenProgressCounts(table.map<PickSuitableHintCommand>(LocationModelMessage::VIEW_CHANGED));
    // This and the last row of the function frame the fade: VIEW_CHANGED marks its start and
    // BG_LOADED its end. Without the second, the state would stay at the start of the fade.
    table.map<SetGameStateCommand>(LocationModelMessage::VIEW_CHANGED, gameState(GameState::LOAD_VIEW_BG_FADE_STARTED));
    // The items of the view that was left are reset once the new background is loaded, not at
    // VIEW_CHANGED, when the fade has only begun.
    table.map<ResetPrevViewItemsCommand>(ViewViewMessage::BG_LOADED);
    table.map<SetGameStateCommand>(ViewViewMessage::BG_LOADED, gameState(GameState::LOAD_VIEW_BG_FADE_COMPLETE));
}

void mapObjects(ICommandMapper& table) {
    using Item = ItemModelMessage;
    // The same four messages are mapped twice, and the level's format version picks the handler: a
    // 1.0 level gets HandleActionCommand, a 2.0 level HandleActionCommand_20. The guards have to
    // exclude each other, or one change would run its actions twice.
    const ICommandMapper::Messages actions = {ViewModelMessage::HANDLE_ON_CHANGE_ACTION, Item::HANDLE_ON_CHANGE_ACTION,
                                              AnimItemModelMessage::HANDLE_ON_CHANGE_ACTION,
                                              SoundItemModelMessage::HANDLE_ON_CHANGE_ACTION};
    table.map<HandleActionCommand>(actions).addGuards<ApiVersionIs10Guards>();
    table.map<HandleActionCommand_20>(actions).addGuards<ApiVersionIs20Guards>();

    const ICommandMapper::Messages progress = {Item::COLLECTED, Item::LOCKED_CHANGED, Item::CONSUMED,
                                               Item::ENABLED_CHANGED};
    // A plain state change picks a new hint but leaves the inactivity timer running. Collecting,
    // locking, consuming and enabling do both, through the two rows below.
    whenProgressCounts(table.map<PickSuitableHintCommand>(Item::STATE_CHANGED));
    whenProgressCounts(table.map<PickSuitableHintCommand>(progress));
    whenProgressCounts(table.map<ResetInactivityTimerCommand, StartInactivityTimerCommand>(progress));
}

void mapMiniGames(ICommandMapper& table) {
    using Screen = MiniGameViewMessage;
    const Enum loaded = MiniGameResourcesModelMessage::RESOURCES_LOADED;
    // Opening a mini-game goes in steps: MINIGAME_SETTED starts the fade, FADE_IN_COMPLETE runs
    // the launch check, and RESOURCES_LOADED ends the fade and runs MiniGameReadyCommand.
    table.map<SetGameStateCommand>(LevelModelMessage::MINIGAME_SETTED,
                                   gameState(GameState::LOAD_MINIGAME_FADE_STARTED));
    table.map<CheckIfCanLaunchMiniGameCommand>(FadeViewMessage::FADE_IN_COMPLETE);
    table.map<SetGameStateCommand>(loaded, gameState(GameState::LOAD_MINIGAME_FADE_COMPLETE));
    // This guard makes no allowance for autoplay, unlike the one in whenProgressCounts(), so
    // loading a mini-game picks no hint during any walkthrough.
    table.map<PickSuitableHintCommand>(loaded).addGuards<ScenarioIsNotActiveGuards>();
    table.map<MiniGameReadyCommand>(loaded);

    // UPDATE_PROGRESS stores the mini-game's progress alone. The rows below pair that with a
    // change to the level: CONSUME_ITEM, for instance, both keeps the progress and consumes the
    // item. A new item request needs the same pair, or the level would move on while the
    // mini-game's kept progress lagged behind.
    table.map<SetMinigameProgressSnapshotCommand>(Screen::UPDATE_PROGRESS);
    table.map<SetMinigameProgressSnapshotCommand, ChangeItemStateCommand>(Screen::CHANGE_ITEM_STATE);
    table.map<SetMinigameProgressSnapshotCommand, EnableItemCommand>(Screen::ENABLE_ITEM);
    table.map<SetMinigameProgressSnapshotCommand, DisableItemCommand>(Screen::DISABLE_ITEM);
    table.map<SetMinigameProgressSnapshotCommand, UnlockItemCommand>(Screen::UNLOCK_ITEM);
    table.map<SetMinigameProgressSnapshotCommand, LockItemCommand>(Screen::LOCK_ITEM);
    table.map<SetMinigameProgressSnapshotCommand, ConsumeItemFromMiniGameCommand>(Screen::CONSUME_ITEM);
    table.map<SetMinigameProgressSnapshotCommand, CollectItemFromMiniGameCommand>(Screen::COLLECT_ITEM);
    table.map<SetMinigameProgressSnapshotCommand, EnableAnimItemCommand>(Screen::ENABLE_ANIM_ITEM);
    table.map<SetMinigameProgressSnapshotCommand, PlayAnimItemCommand>(Screen::PLAY_ANIM_ITEM);
    whenProgressCounts(table.map<PickSuitableHintCommand>(MiniGameModelMessage::INVOKED));

    // The interstitial belongs to COMPLETE_PENDING, not to COMPLETE, whose rows finish and leave
    // the mini-game.
    table.map<MiniGameCompletePendingCommand, ShowAdsInterstitialAfterMiniGameCommand>(Screen::COMPLETE_PENDING);
    table.map<MiniGameCompleteCommand>(Screen::COMPLETE);
    // COMPLETE is mapped here as well as in the row above, so a solved mini-game is both completed
    // and left, while EXIT only leaves it. Either one picks a new hint, but the inactivity timer
    // restarts for COMPLETE alone.
    table.map<MiniGameExitCommand>({Screen::COMPLETE, Screen::EXIT});
    whenProgressCounts(table.map<PickSuitableHintCommand>({Screen::COMPLETE, Screen::EXIT}));
    whenProgressCounts(table.map<ResetInactivityTimerCommand, StartInactivityTimerCommand>(Screen::COMPLETE));
    // The current mini-game is dropped when its screen is disposed, not at COMPLETE or EXIT, so
    // the closing screen does not lose it early.
    table.map<RemoveCurrentMiniGameCommand>(Screen::DISPOSED);
    // Closing the window saves nothing, so a lock just solved or left would be lost until the next tap.
    whenProgressCounts(table.map<SaveLevelProgressCommand>(Screen::DISPOSED));
}

void mapStars(ICommandMapper& table) {
    // Closing the stars screen is what marks a star as seen. Collecting one, STAR_COLLECTED, is
    // only noted as a level change in mapLevelChanges().
    table.map<StarSeenCommand>(LevelStarsViewMessage::CLOSED);
}

void mapHints(ICommandMapper& table) {
    using Video = HintVideoViewerViewMessage;
    table.map<StartAddCoinsTimerCommand>(HintListModelMessage::SUITABLE_HINT_CHANGED);
    table.map<UpdateUseHintFirstTimeCommand>(InactivityTimerModelMessage::FIRST_TIME_HINT_INACTIVE);
    table.map<BuyAndShowHintProxyCommand>(ShowHintPopupViewMessage::BUY_HINT_CLICKED);
    // Touching the hint text asks about the lock but not about a walkthrough, so
    // whenPlayerMayAct() would be too strict here.
    table.map<ChangeHintTextCommand>(TextHintViewMessage::TOUCHED).addGuards<AppIsNotLockedGuards>();
    // Watching the hint video to its end and cancelling it are treated alike: both set the exit
    // state and pick the next hint.
    table.map<SetHintVideoExitStateCommand, PickSuitableHintCommand>({Video::COMPLETE, Video::CANCEL});
    // Progress is saved when the video is asked for, because the player may leave the application
    // while the advertisement has the screen.
    table.map<ShowAdsRewardedCommand, SaveGameProgressCommand>(ShopPopupViewMessage::SHOW_VIDEO_CLICKED);
    table.map<ShowAlertCommand>(ShopPopupViewMessage::SHOW_ALERT);
    table.map<LogCompletedRewardedVideosCommand>(AdsModelMessage::REWARDED_COMPLETE);
}

void mapWalkthroughs(ICommandMapper& table) {
    using Player = ScenarioPlayerModelMessage;
    // Unguarded, so the inactivity timer pauses for every scenario that is set. PLAYBACK_STOPPED
    // starts it again below, and without that row it would stay paused after a walkthrough.
    table.map<PauseInactivityTimerCommand>(LevelModelMessage::SCENARIO_SETTED);
    // The guard keeps a scenario that is set while another is active from being shown over it.
    table.map<ShowScenarioCommand>(LevelModelMessage::SCENARIO_SETTED).addGuards<ScenarioIsNotActiveGuards>();
    table.map<StartScenarioPlaybackCommand>(ScenarioViewMessage::START_PLAYBACK);
    table.map<ExecuteScenarioActionCommand>(ScenarioViewMessage::PLAY_NEXT_ACTION);
    table.map<StopScenarioPlaybackCommand>(ScenarioViewMessage::STOP_PLAYBACK);
    table.map<KeepScenarioStepCommand>(Player::GOTO_NEXT_ACTION);
    table.map<KeepScenarioCompleteCommand>(Player::PLAYBACK_COMPLETE);
    table.map<ShowAlertCommand>(ScenarioViewMessage::SHOW_ALERT);
    table.map<StartOrStopSessionCounterCommand, ResetInactivityTimerCommand>(Player::PLAYBACK_STARTED);

    table.map<ClearCurrentScenarioCommand>(Player::PLAYBACK_STOPPED);
    // A walkthrough made for show puts the level back to its snapshot, while one that counts is
    // saved by the next row. The first guard here is the opposite of the guard there, so one stop
    // does not both restore and save. The second guard spares a walkthrough that counts once it is
    // complete.
    table.map<RestoreLevelSnapshotCommand>(Player::PLAYBACK_STOPPED)
        .addGuards<ScenarioIsNotAffectLevelProgressGuards, ScenarioIsNotAffectLevelProgressOnCompleteGuards>();
    table.map<SaveLevelProgressCommand>(Player::PLAYBACK_STOPPED).addGuards<ScenarioAffectsLevelProgressGuards>();
    // Unguarded, since the level may have been put back or moved on, and the hint has to fit it in
    // either case.
    table.map<PickSuitableHintCommand>(Player::PLAYBACK_STOPPED);
    table.map<ResetInactivityTimerCommand, StartInactivityTimerCommand>(Player::PLAYBACK_STOPPED);
    table.map<StartOrStopSessionCounterCommand>(Player::PLAYBACK_STOPPED);
}

void mapSession(ICommandMapper& table) {
    // A new snapshot replaces the level's state as a whole, so an open mini-game is left, the view
    // fades as after a change of view, and the animated items are brought into line.
    table.map<MiniGameExitCommand>(LevelModelMessage::SNAPSHOT_SETTED);
    table.map<SetGameStateCommand>(LevelModelMessage::SNAPSHOT_SETTED, gameState(GameState::LOAD_VIEW_BG_FADE_STARTED));
    table.map<UpdateAnimItemsCommand>(LevelModelMessage::SNAPSHOT_SETTED);
    table.map<ChangePauseStateCommand>(GameUserInterfaceViewMessage::PAUSE_CLICKED);
    table.map<StartOrStopSessionCounterCommand, ResetInactivityTimerCommand>(PauseModelMessage::PAUSE_STATE_CHANGED);
    table.map<FollowSettingsLocaleCommand>(SettingsModelMessage::LOCALE_CHANGED);
    table.map<ExitLevelCommand>(LevelModelMessage::LEVEL_COMPLETE);
    // An application update leaves the level as completing it does, and runs AbandonLevelCommand
    // as well.
    table.map<ExitLevelCommand, AbandonLevelCommand>(AppModelMessage::APP_UPDATE);
    // Saving here is guarded, so that a level altered only for show is not stored on the way out.
    // The session counter in the next row stops regardless.
    whenProgressCounts(table.map<SaveLevelProgressCommand>(AppModelMessage::APP_LEVEL_CHANGED));
    table.map<StopSessionTimeCounterCommand>(AppModelMessage::APP_LEVEL_CHANGED);
}

/// What changes the level as it is stored. The game context stores it once the event that changed it is over, so that
/// the store never lags behind what the player has seen; a lock's moves, its solution, a countdown and the end of a
/// walkthrough count as much as a tap.
void mapLevelChanges(ICommandMapper& table) {
    using Item = ItemModelMessage;
    // A message that alters the stored level has to be listed here, or its change waits until
    // another listed message or some other save comes along. There are no guards, so changes made
    // by a walkthrough for show are noted too.
    table.map<NoteLevelChangeCommand>({
        Item::SELECT_UNSELECT,
        Item::STATE_CHANGED,
        Item::COLLECTED,
        Item::LOCKED_CHANGED,
        Item::CONSUMED,
        Item::ENABLED_CHANGED,
        Item::TOUCHABLE_CHANGED,
        Item::HANDLE_ON_CHANGE_ACTION,
        AnimItemModelMessage::ENABLED_CHANGED,
        AnimItemModelMessage::PLAYING_CHANGED,
        AnimItemModelMessage::COMPLETE_CHANGED,
        SoundItemModelMessage::ENABLED_CHANGED,
        SoundItemModelMessage::PLAYING_CHANGED,
        LabelItemModelMessage::ENABLED_CHANGED,
        ScenarioItemModelMessage::ENABLED_CHANGED,
        LevelStarListModelMessage::STAR_COLLECTED,
        ViewModelMessage::BG_CHANGED,
        LocationModelMessage::VIEW_CHANGED,
        LevelModelMessage::LOCATION_CHANGED,
        LevelModelMessage::SCENARIO_SETTED,
        MiniGameModelMessage::UPDATE_PROGRESS,
        MiniGameModelMessage::COMPLETE_PENDING_CHANGED,
        MiniGameViewMessage::COMPLETE,
        ScenarioPlayerModelMessage::GOTO_NEXT_ACTION,
        ScenarioPlayerModelMessage::PLAYBACK_COMPLETE,
        ScenarioPlayerModelMessage::PLAYBACK_STOPPED,
        ShowHintPopupViewMessage::BUY_HINT_CLICKED,
    });
}

void mapAnimations(ICommandMapper& table) {
    table.map<LockGameCommand>(ViewViewMessage::ANIMATION_STARTED);
    table.map<HandleAnimationProgressCommand>(ViewViewMessage::ANIMATION_PROGRESS);
    // LockGameCommand runs at the start of an animation and again at its end. An animation cut
    // short, as by leaving the view, may never report its end, and then the release row below has
    // to free the lock.
    table.map<LockGameCommand, StopAnimItemCommand, CompleteAnimItemCommand>(ViewViewMessage::ANIMATION_COMPLETE);

    // A start counts too: while a fade covers the view that was left, its animations still report.
    table.map<ReleaseAnimationLockCommand>({ViewViewMessage::ANIMATION_STARTED, AnimItemModelMessage::PLAYING_CHANGED,
                                            AnimItemModelMessage::ENABLED_CHANGED, LocationModelMessage::VIEW_CHANGED,
                                            LevelModelMessage::SNAPSHOT_SETTED, AppModelMessage::APP_LEVEL_CHANGED});
}

} // namespace

// A section that is not called here has no effect. Rows for one message add up across sections:
// VIEW_CHANGED gets its hint and fade from mapNavigation(), the release of the lock from
// mapAnimations(), and the note that the level changed from mapLevelChanges().
void mapGameCommands(ICommandMapper& table) {
    mapInteraction(table);
    mapNavigation(table);
    mapObjects(table);
    mapMiniGames(table);
    mapStars(table);
    mapHints(table);
    mapWalkthroughs(table);
    mapSession(table);
    mapAnimations(table);
    mapLevelChanges(table);
}

} // namespace escape
