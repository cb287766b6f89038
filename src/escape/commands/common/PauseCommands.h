/// Holding the game: the pause, and the lock against the player's input.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/pause/PauseModel.h"

namespace escape {

/// Pauses or resumes the level.
class ChangePauseStateCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IPauseModel> pauseModel{this};
    Autowired<IAppModel> appModel{this};
};

/// An animation passes the flag "lock"; an alias line can only pass a text, "value".
class LockGameCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setLocked(value->empty() ? *lock : *value == "true", silent); }

private:
    Autowired<IAppModel> appModel{this};
    Autowired<bool> lock{this, "lock", Optional};
    Autowired<bool> silent{this, "silent", Optional};
    Autowired<std::string> value{this, "value", Optional};
};

} // namespace escape
