/*
 * Lists the command classes for alerts, pausing, resource loading, launch and changes of state,
 * grouped by package. Classes in a bare add have no alias; the others are added one at a time with
 * an alias and a help text. The alias is the word that starts a command line, and the names after
 * "Params:" are the keys its words carry.
 */
#include "escape/commands/FlowClasses.h"

#include "escape/commands/common/AlertCommands.h"
#include "escape/commands/common/ExitCommands.h"
#include "escape/commands/common/LoadResourcesCommands.h"
#include "escape/commands/common/PauseCommands.h"
#include "escape/commands/common/RunAliasedCommand.h"
#include "escape/commands/lobby/LobbyStateCommands.h"
#include "escape/commands/main/ActivationCommands.h"
#include "escape/commands/main/MainStateCommands.h"
#include "escape/commands/main/ObbCommands.h"
#include "escape/commands/main/ProgramCommands.h"

namespace escape {

// CommandAliases holds one class per alias, so an alias used here must not be used again by
// another module.
void registerFlowCommandClasses(ClassRegistry& registry) {
    // ShowAlertCommand has no alias: it needs an AlertVo, and a command line can carry only texts.
    // For the same reason "app_lock value:true" delivers the text "true", not a boolean.
    registry.package("com.quorvane.escape.commands.common")
        .add<RunAliasedCommand>()
        .add<LoadMainResourcesCommand, LoadLobbyResourcesCommand, LoadGameResourcesCommand>()
        .add<LoadMiniGameResourcesCommand, ShowAlertCommand, AbandonLevelCommand>()
        .add<AlertOkCommand>("alert_ok", "Calls command, that is mapped to alert ok. Params: none")
        .add<AlertCancelCommand>("alert_cancel", "Calls command, that is mapped to alert cancel. Params: none")
        .add<AlertCloseCommand>("alert_close", "Closes alert. Params: none")
        .add<CallGarbageCollector>("gc", "Asks garbage collector to clean objects with 0 imminent. Params: none")
        .add<ChangePauseStateCommand>("pause_toggle", "Toggles pause state. Params: none")
        .add<LockGameCommand>("app_lock", "Locks or unlocks app. Params: value - boolean")
        .add<ExitLevelCommand>("level_exit", "Exits level. Params: none");

    registry.package("com.quorvane.escape.commands.lobby")
        .add<SetLobbyPauseStateCommand, ExitLevelFromLobbyProxyCommand>()
        .add<ChangeLobbyStateCommand>("state_lobby_change", "Changes lobby state. Params: stateName")
        .add<ExitGameCommand>("game_shutdown", "Shuts down game (desktop and mobile). Params: none");

    // A line with two parameters, such as "debug_window_set width:800 height:600", reaches its
    // command as a record with the texts "800" and "600" under those keys.
    registry.package("com.quorvane.escape.commands.main")
        .add<RegisterCommandListAliasesCommand, ResetIsLeavingAppStateCommand>()
        .add<ActivateCommand, DeactivateCommand, ShowObbNoPermissionsAlertCommand, ObbRetryCommand>()
        .add<InitialLaunchCommand>("app_init", "Initializes launch. Params: none")
        .add<SetLobbyOrGameStateCommand>("state_lobby_or_game",
                                         "Chooses to which state to switch between lobby and game states. Params: none")
        .add<SetPreloaderStateCommand>("preloader_state_set", "Sets main state to preloader state. Params: none")
        .add<DebugSetDesktopWindowSizeCommand>("debug_window_set", "Sets window size. Params: width, height");
}

} // namespace escape
