/// Counting a level's play time in sessions, which end at every save, pause and walkthrough.
#pragma once

#include "escape/commands/game/LevelCommand.h"
#include "escape/models/pause/PauseModel.h"
#include "escape/models/time/SessionPlayTimeModel.h"

namespace escape {

class StartSessionTimeCounterCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ISessionPlayTimeModel> session{this};
};

/// Adds the session to the level's total.
class StopSessionTimeCounterCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<ISessionPlayTimeModel> session{this};
};

class StartOrStopSessionCounterCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<IPauseModel> pauseModel{this};
};

} // namespace escape
