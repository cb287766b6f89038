/*
 * Leaves a level for the lobby, or quits the game where it runs as an installed application.
 */
#include "escape/commands/common/ExitCommands.h"

#include "escape/commands/common/CloudCommands.h"
#include "escape/commands/common/ProgressCommands.h"
#include "platform/Runtime.h"

namespace escape {

void ExitLevelCommand::execute() {
    pauseModel->setPaused(false);
    commandMapper->executeCommand<SaveGameProgressCommand>();
    appModel->setIsLeavingLevel(true).setCurrentLevelId(std::nullopt);
}

void ExitLevelFromLobbyProxyCommand::execute() {
    commandMapper->executeCommand<ExitLevelCommand>();
    // Comes after the exit, which stores the progress locally and clears the current level, so the
    // cloud save starts from the finished state.
    commandMapper->executeCommand<RemoteSaveGameSnapshotCommand>();
}

void ExitGameCommand::execute() {
    appModel->setExitState(true);
    if (runtime().options().platform == PlatformKind::Web)
        return logcmd("Cannot shut down game. It does not run as an installed application.");
    runtime().application().exit();
}

} // namespace escape
