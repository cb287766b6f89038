/// Developer commands that print the level, steer it, and move its state to and from files.
#pragma once

#include "devkit/firebase/FireBaseModel.h"
#include "escape/commands/game/HintCommands.h"
#include "escape/commands/game/ObjectCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/snapshotHistory/SnapshotHistoryModel.h"

namespace escape {

class DebugLevelCharsCommand final : public LevelCommand {
public:
    void execute() override;
};

class DebugTraceAllLevelItemsCommand final : public LevelCommand {
public:
    void execute() override;
};

class DebugTraceAllViewItemsCommand final : public LevelCommand {
public:
    void execute() override;
};

class DebugTraceCurrentLevelSnapshotCommand final : public LevelCommand {
public:
    void execute() override;
};

class DebugTraceItemPropertiesCommand final : public ItemCommand {
    void actOn(IItemModel& item) override;
};

class DebugSendFireLevelSnapshotCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<IFireBaseModel> crashReporter{this};
};

/// Shows any hint, free of charge.
class DebugExecuteHintActionCommand final : public HintCommand {
public:
    void execute() override;

private:
    Autowired<std::string> id{this, "id"};
};

class DebugPlayVideoHintCommand final : public HintCommand {
public:
    void execute() override;

private:
    Autowired<std::string> id{this, "id"};
};

class DebugPlayScenarioByIdCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<std::string> id{this, "id"};
};

/// Plays the video "f" in place of the video "id", and goes to its location.
class DebugPlayFinalAnimCommand final : public ObjectCommand<IAnimItemModel, &ILevelModel::getAnimItemByFileName> {
    void actOn(IAnimItemModel& animation) override;

    Autowired<std::string> replacement{this, "f"};
};

class DebugResetMiniGameCompleteStateCommand final : public NamedMiniGameCommand {
    void actOn(IMiniGameModel& miniGame) override;
};

class WriteSnapshotToFileCommand final : public LevelCommand {
public:
    void execute() override;
};

class LoadSnapshotFromFileCommand final : public LevelCommand {
public:
    void execute() override;
};

class WriteHintListStateToFileCommand final : public HintCommand {
public:
    void execute() override;
};

class LoadLevelHintsStateFromFileCommand final : public HintCommand {
public:
    void execute() override;
};

/// Has nothing to return to in a context that keeps no snapshot history.
class UndoCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<ISnapshotHistoryModel> history{this, Optional};
};

} // namespace escape
