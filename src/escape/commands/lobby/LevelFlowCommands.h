/// Selecting, starting and replaying a level from the lobby, and taking in its result.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"

namespace escape {

class CatalogueCommand : public AbstractAppCommand {
protected:
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<ILevelDataListModel> catalogue{this};
};

class ChangeCurrentLevelCommand final : public CatalogueCommand {
public:
    void execute() override { catalogue->setCurrentLevel(catalogue->getModelById(id)); }

private:
    Autowired<std::string> id{this, "id"};
};

class UpdatePreSelectedLevelCommand final : public CatalogueCommand {
public:
    void execute() override { appModel->setPreSelectedLevelId(catalogue->currentLevel()->id()); }

private:
    Autowired<IAppModel> appModel{this};
};

class StartLevelCommand final : public CatalogueCommand {
public:
    void execute() override;

private:
    void trackStart(const std::string& levelId) const;

    Autowired<IAppModel> appModel{this};
    Autowired<ILevelProxyDataModel> levelResult{this};
    Autowired<IAnalyticsProxyModel> analytics{this};
};

/// Replays the pre-selected level from its beginning.
class ClearLevelProgressAndStartLevelCommand final : public CatalogueCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
};

/// Copies the stars of the level being played into the catalogue. They may still change after the win.
class UpdateLevelDataListModelCommand final : public CatalogueCommand {
public:
    void execute() override;

private:
    Autowired<ILevelProxyDataModel> levelResult{this};
};

class UnlockNextLevelCommand final : public CatalogueCommand {
public:
    void execute() override;
};

class UnlockSpecificLevelCommand final : public CatalogueCommand {
public:
    void execute() override;

private:
    Autowired<std::string> id{this, "id"};
};

/// Stores a win the moment it is made, since the level's own progress is gone by then.
class RecordLevelCompleteCommand final : public CatalogueCommand {
public:
    void execute() override;

private:
    /// A run that is worse than the best so far is not counted.
    void recordCompletion(ILevelDataModel& level) const;

    Autowired<ILevelProxyDataModel> levelResult{this};
};

/// Shows the level-complete screen for the win that has been recorded.
class LobbyLevelCompleteProxyCommand final : public CatalogueCommand {
public:
    void execute() override;
};

} // namespace escape
