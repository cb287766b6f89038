/*
 * Ties the messages of the lobby's screens and models to commands, one function per screen or
 * topic, all called from mapLobbyCommands(). Where several commands stand in one mapping, their
 * order matters, as a later one works with what an earlier one changed. Guards split a message
 * between mappings, so one click can lead to different commands or to none. Some messages, such as
 * LOCALE_CHANGED and SIGN_IN_SUCCESS, are also mapped in the main command table, and the entries
 * here add to those.
 */
#include "escape/contexts/LobbyCommandTable.h"

#include "escape/commands/common/AlertCommands.h"
#include "escape/commands/common/CloudCommands.h"
#include "escape/commands/common/PauseCommands.h"
#include "escape/commands/common/ProgressCommands.h"
#include "escape/commands/common/SettingsCommands.h"
#include "escape/commands/guards/LobbyGuards.h"
#include "escape/commands/lobby/LevelFlowCommands.h"
#include "escape/commands/lobby/LobbyStateCommands.h"
#include "escape/commands/lobby/PromotionCommands.h"
#include "escape/commands/lobby/SignInCommands.h"
#include "escape/commands/lobby/SocialCommands.h"
#include "escape/views/mediators/LobbyViewMessages.h"

namespace escape {
namespace {

void mapMainMenu(ICommandMapper& table) {
    using enum MainMenuViewMessage;
    // Start has two mappings with opposite guards. With level selection in use the click only
    // changes the lobby state; when it is skipped, the current level is set first and then
    // started.
    table.map<ChangeLobbyStateCommand>(START_CLICKED).addGuards<DoNotSkipLevelSelectionGuards>();
    table.map<ChangeCurrentLevelCommand, StartLevelCommand>(START_CLICKED).addGuards<SkipLevelSelectionGuards>();
    table.map<ShowAlertCommand>(EXIT_CLICKED);
    table.map<ChangeMusicStateCommand>(MUSIC_CLICKED);
    table.map<ChangeSfxStateCommand>(SFX_CLICKED);
    table.map<SwitchLocaleCommand>(LOCALE_CLICKED);
    table.map<SignInCommand>(LOGIN_CLICKED);
    table.map<SignOutCommand>(LOGOUT_CLICKED);
    table.map<RateUsCommand>(RATE_CLICKED);
    table.map<OpenFacebookGroupCommand>(FOLLOW_FB_CLICKED);
    table.map<OpenVKGroupCommand>(FOLLOW_VK_CLICKED);
    table.map<ChangeLobbyStateCommand>(GAME_LIST_CLICKED);
    table.map<OpenCrossPromoItemCommand>(GAME_LIST_SINGLE_ITEM_CLICKED);
}

void mapLevelSelector(ICommandMapper& table) {
    using enum LevelSelectorViewMessage;
    using Playable = SelectedLevelIsNotUnderConstructionGuards;
    using Open = SelectedLevelIsNotLockedGuards;
    using ComingSoon = SelectedLevelIsUnderConstructionGuards;
    // Both guards must approve. A finished, unlocked level is made current and then saved, in that
    // order so that the save holds the new choice. A finished but locked level gets no command
    // from either mapping. A level under construction fails Playable and falls to the next
    // mapping, which needs the player to be online.
    table.map<ChangeCurrentLevelCommand, SaveGameProgressCommand>(ITEM_CLICKED).addGuards<Playable, Open>();
    table.map<ShowInterstitialAdCommand>(ITEM_CLICKED).addGuards<ComingSoon, OnlineStatusGuards>();
    table.map<UpdatePreSelectedLevelCommand>(LevelDataListModelMessage::SELECTED_LEVEL_CHANGED);
    table.map<StartLevelCommand>(START_CLICKED);
    // The list maps the same command to each message in it.
    table.map<ShowAlertCommand>({REPLAY_CLICKED, SHOW_ALERT});
    table.map<ChangeLobbyStateCommand>(BACK_CLICKED);
    table.map<ShareCommand>(SHARE_CLICKED);
    table.map<OpenCrossPromoItemCommand>(CROSS_PROMO_CLICKED);
}

void mapPauseMenu(ICommandMapper& table) {
    using enum PauseMenuViewMessage;
    // This one listens to the pause model and not to the menu, so it follows a pause change
    // wherever that came from.
    table.map<SetLobbyPauseStateCommand>(PauseModelMessage::PAUSE_STATE_CHANGED);
    table.map<ChangeLobbyStateCommand, ChangePauseStateCommand>(CONTINUE_CLICKED);
    table.map<ShowAlertCommand>(EXIT_CLICKED);
    table.map<ChangeMusicStateCommand>(MUSIC_CLICKED);
    table.map<ChangeSfxStateCommand>(SFX_CLICKED);
    table.map<SwitchLocaleCommand>(LOCALE_CLICKED);
}

void mapLevelResults(ICommandMapper& table) {
    using enum LevelProxyDataModelMessage;
    // The level list takes the new stars before progress is saved; the other way round, the save
    // would miss them.
    table.map<UpdateLevelDataListModelCommand, SaveGameProgressCommand>(LEVEL_STARS_CHANGED);
    table.map<LevelCompleteWithInterstitialAdCommand>(LEVEL_COMPLETE);
    table.map<ChangeLobbyStateCommand, ShowRateUsCommand>(LevelCompleteViewMessage::CONTINUE_CLICKED);
    table.map<ShareLevelCompleteFBCommand>(LevelCompleteViewMessage::FB_CLICKED);
}

void mapPromotions(ICommandMapper& table) {
    using enum InterstitialAdViewMessage;
    // Both view enums have an ITEM_CLICKED, so the game list's must be written with its enum name.
    // The bare one is the interstitial's.
    table.map<OpenCrossPromoItemCommand>({ITEM_CLICKED, GameListViewMessage::ITEM_CLICKED});
    // Closing an interstitial leads on to level completion only if the guard approves. For other
    // interstitials, closing has no command in this table.
    table.map<LobbyLevelCompleteProxyCommand>(CLOSE_CLICKED).addGuards<InterstitialOnLevelCompleteGuards>();
    table.map<ChangeLobbyStateCommand>(GameListViewMessage::BACK_CLICKED);
}

void mapSignIn(ICommandMapper& table) {
    table.map<SignInFailCommand>(SignInModelMessage::SIGN_IN_FAIL);
    table.map<SignInSuccessCommand>(SignInModelMessage::SIGN_IN_SUCCESS);
    table.map<SignOutSuccessCommand>(SignInModelMessage::SIGN_OUT_SUCCESS);
    // Answers only loads that finish after this table is mapped. For an earlier one,
    // LobbyContext::resourcesLoaded() runs the same command itself.
    table.map<CheckIfNeedToMergeSnapshotsCommand>(SaveModelMessage::LOAD_SUCCESS);
}

} // namespace

void mapLobbyCommands(ICommandMapper& table) {
    table.map<FollowSettingsLocaleCommand>(SettingsModelMessage::LOCALE_CHANGED);
    mapMainMenu(table);
    mapLevelSelector(table);
    mapPauseMenu(table);
    mapLevelResults(table);
    mapPromotions(table);
    mapSignIn(table);
}

} // namespace escape
