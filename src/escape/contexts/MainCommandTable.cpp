/*
 * Maps the messages that concern the whole application: its start, the change between lobby and
 * game, outside services, and the storing of settings and profile. Start-up is a chain in which
 * each model's message sets off the next load. The saving commands listen to single changes and
 * not to POPULATED, so filling a model from storage does not by itself write it back.
 */
#include "escape/contexts/MainCommandTable.h"

#include "devkit/ads/IAdsModel.h"
#include "devkit/signIn/ISignInModel.h"
#include "devkit/social/SocialModel.h"
#include "escape/commands/common/BannerCommands.h"
#include "escape/commands/common/CloudCommands.h"
#include "escape/commands/common/LoadResourcesCommands.h"
#include "escape/commands/common/RewardedVideoCommands.h"
#include "escape/commands/common/SettingsCommands.h"
#include "escape/commands/lobby/SocialCommands.h"
#include "escape/commands/main/MainStateCommands.h"
#include "escape/commands/main/ObbCommands.h"
#include "escape/commands/main/ProfileCommands.h"
#include "escape/commands/main/ProgramCommands.h"
#include "escape/contexts/ContextMessage.h"
#include "escape/views/mediators/MainViewMessages.h"

namespace escape {
namespace {

// A changed user id loads the user data, the populated user loads the settings, and the populated
// settings lead to the initial launch.
void mapStart(ICommandMapper& table) {
    table.map<LoadMainResourcesCommand>(PreloaderViewMessage::PRELOADER_ASSETS_LOADED);
    table.map<ShowObbNoPermissionsAlertCommand>(ObbModelMessage::NO_PERMISSIONS);
    table.map<LoadUserDataCommand>(UserModelMessage::ID_CHANGED);
    table.map<LoadSettingsCommand>(UserModelMessage::POPULATED);
    // Mapped for one use. A later ID_CHANGED can run the loads again and populate the settings a
    // second time, but the launch is not repeated.
    table.map(SettingsModelMessage::POPULATED, classOf<InitialLaunchCommand>, {}, /*once=*/true);
}

void mapFlow(ICommandMapper& table) {
    // Both LobbyContext and GameContext bubble READY when they are set up, so this mapping serves
    // either one.
    table.map<SetLobbyOrGameStateCommand, CallGarbageCollector>(ContextMessage::READY);
    table.map<HideOrShowAdsBannerCommand, UpdateStageOffset, ShowAdsInterstitial>(FadeViewMessage::FADE_IN_COMPLETE);
    table.map<ResetIsLeavingAppStateCommand>(FadeViewMessage::FADE_IN_COMPLETE);
    table.map<RemoteSaveGameSnapshotCommand, SaveUserDataCommand>(AppModelMessage::EXIT_STATE_CHANGED);
}

void mapServices(ICommandMapper& table) {
    table.map<InitRemoteSaveGameModel>(SignInModelMessage::SIGN_IN_SUCCESS);
    table.map<LogShareToGACommand>(SocialModelMessage::SHARE_COMMON_COMPLETE);
    table.map<LogShareFBToGACommand>(SocialModelMessage::SHARE_FACEBOOK_COMPLETE);
    table.map<AddCoinsForRewardedVideoCommand>(AdsModelMessage::REWARDED_COMPLETE);
}

void mapSettings(ICommandMapper& table) {
    using enum SettingsModelMessage;
    // The locale has this mapping and the saving one below, so a change of language is both
    // applied and stored.
    table.map<SwitchInGameUILocaleCommand>(LOCALE_CHANGED);
    // A new setting is stored only if its change message is added to this list.
    table.map<SaveSettingsCommand>({LOCALE_CHANGED, SFX_CHANGED, MUSIC_CHANGED, IS_SIGNED_IN_CHANGED,
                                    IS_FIRST_SIGN_IN_CHANGED, USE_HINT_BANNER_SHOWN_FIRST_TIME_CHANGED,
                                    SHOW_TOUCH_ZONES_CHANGED, SHOW_STATS_CHANGED, SHOW_ACTION_BUTTONS_CHANGED,
                                    SHOW_DEBUG_VIEW_CHANGED, FORCE_SHOW_ALL_UI_CHANGED});
}

void mapProfile(ICommandMapper& table) {
    using enum UserModelMessage;
    // The same holds for the profile: a value whose change message is not listed here does not
    // cause a save by itself.
    table.map<SaveUserDataCommand>({COINS_CHANGED, BOUGHT_HINTS_CHANGED, WATCHED_REWARDED_ADS_CHANGED,
                                    ADD_COINS_TIME_UPDATED, WATCHED_LVL_COMPLETE_INTERSTITIAL_ADS_CHANGED,
                                    WATCHED_MAIN_MENU_INTERSTITIAL_ADS_CHANGED});
}

} // namespace

void mapMainCommands(ICommandMapper& table) {
    mapStart(table);
    mapFlow(table);
    mapServices(table);
    mapSettings(table);
    mapProfile(table);
}

} // namespace escape
