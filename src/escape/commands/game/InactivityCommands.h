/// The timers that offer help to a player who makes no progress.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/inactivity/InactivityTimerModel.h"
#include "escape/models/settings/ISettingsModel.h"

namespace escape {

class InactivityTimerCommand : public AbstractAppCommand {
protected:
    Autowired<IInactivityTimerModel> timers{this};
};

class StartInactivityTimerCommand final : public InactivityTimerCommand {
public:
    void execute() override;

private:
    Autowired<bool> doNotShowFirstTimeHintPopup{this, "doNotShowFirstTimeHintPopup"};
};

class ResetInactivityTimerCommand final : public InactivityTimerCommand {
public:
    void execute() override;
};

class PauseInactivityTimerCommand final : public InactivityTimerCommand {
public:
    void execute() override;
};

/// Shows the banner that points at the hint button, once for each player.
class UpdateUseHintFirstTimeCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ISettingsModel> settings{this};
};

} // namespace escape
