/// Loading, stepping through and recording walkthroughs. The scenario screen sets their pace.
#pragma once

#include "escape/commands/game/LevelCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/utils/LevelFolder.h"
#include "platform/io/Fetcher.h"

namespace escape {

/// Starts a walkthrough from a level's action, if its scenario item allows.
class ShowScenarioItemCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<std::string> scenarioId{this, "scenarioId"};
};

/// Loads the walkthrough that the level names as its current one.
class ShowScenarioCommand final : public LevelCommand {
public:
    void execute() override;
};

/// A walkthrough that cannot be played is told, and play goes on as if it had never been asked for.
class LoadAndPrepareScenarioCommand final : public LevelCommand {
public:
    void execute() override;

private:
    void onLoaded(const std::string& id, Outcome<Bytes>& file);
    void lendLevelTo(const ScenarioVo& scenario, bool carriedOn);
    void finishCarriedOutWalkthrough(const std::string& id);
    void resumePlay();
    void showLoadFailure();

    LevelFolder levelFolder{this};
    Autowired<IAppModel> appModel{this};
    Autowired<IHintListModel> hintList{this};
    Autowired<ILocaleModel> texts{this, "inGameUILocale"};
    Autowired<std::string> scenarioId{this, "scenarioId"};
};

class StartScenarioPlaybackCommand final : public LevelCommand {
public:
    void execute() override;
};

/// Carries out a step that plays by itself.
class ExecuteScenarioActionCommand final : public LevelCommand {
public:
    void execute() override;
};

class GotoNextScenarioActionCommand final : public LevelCommand {
public:
    void execute() override;
};

/// Keeps on the level how far a walkthrough that changes it has got, so that the store holds the step with the changes
/// and a restart carries the walkthrough on from there.
class KeepScenarioStepCommand final : public LevelCommand {
public:
    void execute() override;
};

/// Marks such a walkthrough as carried out to its end: a restart before it stops does not play it again.
class KeepScenarioCompleteCommand final : public LevelCommand {
public:
    void execute() override;
};

class StopScenarioPlaybackCommand final : public LevelCommand {
public:
    void execute() override;
};

class ClearCurrentScenarioCommand final : public LevelCommand {
public:
    void execute() override;
};

class StartScenarioRecordCommand final : public LevelCommand {
public:
    void execute() override;
};

/// Hands the record to the clipboard and to a file, and returns the level to where the recording began.
class StopScenarioRecordCommand final : public LevelCommand {
public:
    void execute() override;

private:
    std::string suggestedFileName() const;
};

} // namespace escape
