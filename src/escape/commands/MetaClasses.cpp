/*
 * Lists the commands and guards for progress, settings, advertisements, sign-in, sharing and the
 * choice of levels. One helper serves each package, and registerMetaCommandClasses hands each
 * helper its package. As in FlowClasses, a bare add takes several classes without an alias, while
 * an add with two texts takes one class, its alias and its help. Where a class belongs is decided
 * by its package, not by the header that declares it: the banner header, for example, has classes
 * in both the common and the main package.
 */
#include "escape/commands/MetaClasses.h"

#include "escape/commands/common/BannerCommands.h"
#include "escape/commands/common/CloudCommands.h"
#include "escape/commands/common/ProgressCommands.h"
#include "escape/commands/common/RewardedVideoCommands.h"
#include "escape/commands/common/SettingsCommands.h"
#include "escape/commands/guards/LobbyGuards.h"
#include "escape/commands/lobby/LevelFlowCommands.h"
#include "escape/commands/lobby/PromotionCommands.h"
#include "escape/commands/lobby/SignInCommands.h"
#include "escape/commands/lobby/SocialCommands.h"
#include "escape/commands/main/ProfileCommands.h"

namespace escape {
namespace {

// An optional parameter may be left off the line: "level_progress_clear" alone carries no data at
// all, while "level_progress_clear levelId:level_3" carries a record with that one key. The
// command has to cope with both.
void registerCommon(ClassRegistry::Package package) {
    package.add<FollowSettingsLocaleCommand, AddCoinsForRewardedVideoCommand, RemoteSaveGameSnapshotCommand>()
        .add<SwitchLocaleCommand>("locale_change", "Switches locale to next available. Params: none")
        .add<DebugForceShowAllUICommand>("debug_force_show_all_ui",
                                         "Forces to show all UI components. Params: show - true / false")
        .add<DebugShowStatsCommand>("debug_show_stats", "Shows or hides Scenix stats. Params: show - true / false")
        .add<SaveGameProgressCommand>("game_progress_save", "Saves game progress. Params: none")
        .add<ClearLevelProgressCommand>("level_progress_clear",
                                        "Clears level progress and hints. Params: levelId (optional)")
        .add<ClearLevelHintsStateCommand>("hints_clear", "Clear current level hints states. Params: none")
        .add<ShowAdsRewardedCommand>("ads_rewarded_show", "Shows rewarded ad (if platform supports). Params: none")
        .add<DebugShowAdsRewardedCommand>("ads_rewarded_debug_show",
                                          "Consumes rewarded ad (for debugging on any platform). Params: none")
        .add<ShowVideoAdsLimitInfoCommand>("ads_rewarded_limit_info", "Shows video ads limit info. Params: none")
        .add<ClearAdsRewardedLimitCommand>("ads_rewarded_limit_clear",
                                           "Clear data of rewarded video limits. Params: none")
        .add<HideOrShowAdsBannerCommand>("ads_banner_toggle", "Toggle hides / shows ads banner. Params: none")
        .add<HideAdsBannerCommand>("ads_banner_hide", "Hides ads banner. Params: none")
        .add<ShowAdsBannerCommand>("ads_banner_show", "Shows ads banner. Params: none");
}

// The classes without an alias at the top are meant to be run by other code: a command line cannot
// name them, because looking up an unregistered alias throws. Give a class an alias only if texts
// are enough to fill its parameters, as in "level_unlock id:level_3".
void registerLobby(ClassRegistry::Package package) {
    package.add<UpdatePreSelectedLevelCommand, UpdateLevelDataListModelCommand, RecordLevelCompleteCommand>()
        .add<LobbyLevelCompleteProxyCommand, LevelCompleteWithInterstitialAdCommand>()
        .add<ShowInterstitialAdCommand, PromoteAtLobbyStartCommand, OpenCrossPromoItemCommand>()
        .add<SignInCommand, SignInAtLobbyStartCommand, SignInSuccessCommand, SignInFailCommand>()
        .add<SignOutCommand, SignOutSuccessCommand>()
        .add<CheckIfNeedToMergeSnapshotsCommand, OfferCloudSnapshotCommand, MergeSnapshotsCommand>()
        .add<ShareCommand, ShareLevelCompleteFBCommand>()
        .add<ChangeMusicStateCommand>("music_change", "Changes music state. Params: none")
        .add<ChangeSfxStateCommand>("sfx_change", "Changes sfx state. Params: none")
        .add<LoadGameProgressCommand>("game_progress_load", "Loads game progress. Params: none")
        .add<ClearGameProgressCommand>("game_progress_clear", "Clears game progress. Params: none")
        .add<DebugClearAllCacheCommand>("clear_cache", "Clear all game cache and shut down. Params: none")
        .add<ChangeCurrentLevelCommand>("level_selected_change", "Changes selected level id. Params: id")
        .add<StartLevelCommand>("level_start", "Starts level. Params: none")
        .add<ClearLevelProgressAndStartLevelCommand>(
            "level_progress_clear_start", "Clears level progress, hints and starts level. Params: levelId (optional)")
        .add<UnlockNextLevelCommand>("level_next_unlock", "Unlocks next level. Params: none")
        .add<UnlockSpecificLevelCommand>("level_unlock", "Unlocks specific level. Params: id")
        .add<OpenFacebookGroupCommand>("fb_group_open", "Opens Facebook group page. Params: none")
        .add<OpenVKGroupCommand>("vk_group_open", "Opens VK group page. Params: none")
        .add<RateUsCommand>("rate_us_open", "Opens rate page. Params: none")
        .add<ShowRateUsCommand>("rate_us_show", "Show rate alert. Params: none");
}

// A parameter named in a help text must match the name under which the command asks for it. For
// "debug_bottom_offset_set offset:50" the record holds "50" under "offset", DebugUpdateStageOffset
// receives that text by the same name, and leadingInt turns it into 50. Renaming one side alone
// would break the line, and the compiler would not notice.
void registerMain(ClassRegistry::Package package) {
    package.add<GetUserIdCommand, LoadUserDataCommand, SaveUserDataCommand, InitRemoteSaveGameModel>()
        .add<UpdateStageOffset, ShowAdsInterstitial, LogShareFBToGACommand, LogShareToGACommand>()
        .add<LoadSettingsCommand>("settings_load", "Loads settings. Params: none")
        .add<SaveSettingsCommand>("settings_save", "Saves settings. Params: none")
        .add<SwitchInGameUILocaleCommand>("locale_ingame_change",
                                          "Switches in-game ui locale to next available. Params: none")
        .add<DebugSetCoinsCommand>("coins_set_amount", "Sets new amount of coins. Params: amount")
        .add<DebugUpdateStageOffset>("debug_bottom_offset_set", "Sets new bottom offset. Params: offset");
}

// Guards carry no alias, since a command line ends in running a command and a guard is not one.
void registerGuards(ClassRegistry::Package package) {
    package.add<SkipLevelSelectionGuards, DoNotSkipLevelSelectionGuards, InterstitialOnLevelCompleteGuards>()
        .add<SelectedLevelIsUnderConstructionGuards, SelectedLevelIsNotUnderConstructionGuards>()
        .add<SelectedLevelIsNotLockedGuards, OnlineStatusGuards>();
}

} // namespace

// The packages common, lobby and main are also filled by registerFlowCommandClasses, so a search
// for one of their classes has to cover both places. The package names are plain texts that the
// compiler does not check, so they must be spelled the same in both.
void registerMetaCommandClasses(ClassRegistry& registry) {
    registerCommon(registry.package("com.quorvane.escape.commands.common"));
    registerLobby(registry.package("com.quorvane.escape.commands.lobby"));
    registerMain(registry.package("com.quorvane.escape.commands.main"));
    registerGuards(registry.package("com.quorvane.escape.commands.guards"));
}

} // namespace escape
