/// Moving the application between the lobby, the loading screen and a level.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/state/StateModel.h"

namespace escape {

/// Goes to the lobby for the first time.
class InitialLaunchCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setCurrentLevelId(std::nullopt); }

private:
    Autowired<IAppModel> appModel{this};
};

class SetLobbyOrGameStateCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
    Autowired<IAppModel> appModel{this};
};

class SetPreloaderStateCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
};

class ResetIsLeavingAppStateCommand final : public AbstractAppCommand {
public:
    void execute() override {
        // Saving may have been switched off for the level that has now gone.
        if (appModel->isLeavingLevel())
            appModel->setSaveProgress(true);
        appModel->setIsLeavingLevel(false);
    }

private:
    Autowired<IAppModel> appModel{this};
};

} // namespace escape
