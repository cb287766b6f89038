/// Leaving a level, and leaving the game.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/pause/PauseModel.h"

namespace escape {

/// Returns to the lobby. The game context lives on until the fade has covered the screen.
class ExitLevelCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<IPauseModel> pauseModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

/// Stops the rules of a level whose stored progress has been replaced. Its animations and timers run on through the
/// fade, and a star or a win of theirs would be written over the new progress.
class AbandonLevelCommand final : public AbstractAppCommand {
public:
    void execute() override { commandMapper->clear(); }

private:
    Autowired<ICommandMapper> commandMapper{this};
};

/// Leaves the level from the pause menu, and sends the progress to the cloud.
class ExitLevelFromLobbyProxyCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ICommandMapper> commandMapper{this};
};

class ExitGameCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
};

} // namespace escape
