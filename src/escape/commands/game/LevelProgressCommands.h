/// A level's three stored records (its snapshot, its stars and its bought hints), and the snapshot kept in memory while
/// a walkthrough borrows the level.
#pragma once

#include "escape/commands/PlayerStoreCommand.h"
#include "escape/commands/game/LevelCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"

namespace escape {

/// Gives the level a state that is not the player's: what entering its view sets off stores nothing.
void setSnapshotWithoutSaving(ILevelModel& level, const Value& snapshot, IAppModel& app);

class LevelStoreCommand : public PlayerStoreCommand {
protected:
    std::string levelKey() const { return storeKeys::level(levelModel->id(), userId()); }
    std::string starsKey() const { return storeKeys::stars(levelId, userId()); }
    std::string hintsKey() const { return storeKeys::hints(levelId, userId()); }

    Autowired<ILevelModel> levelModel{this};

private:
    Autowired<std::string> levelId{this, "levelId"};
};

/// Resumes the level, or starts it from its configuration when nothing usable is stored.
class LoadLevelProgressCommand final : public LevelStoreCommand {
public:
    void execute() override;

private:
    bool isResumable(const Value& stored) const;
    void startAnew();

    Autowired<Record> snapshot{this, "snapshot", Optional};
};

class LoadLevelStarsCommand final : public LevelStoreCommand {
public:
    void execute() override;

private:
    Autowired<ILevelProxyDataModel> levelResult{this};
    Autowired<Record> snapshot{this, "snapshot", Optional};
};

class LoadLevelHintsStateCommand final : public LevelStoreCommand {
public:
    void execute() override;

private:
    Autowired<IHintListModel> hintList{this};
};

/// Stores the snapshot, with the play time up to this moment, and the stars.
class SaveLevelProgressCommand final : public LevelStoreCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<IScenarioPlayerModel> scenarioModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

/// Marks the level as changed since it was stored. It runs for most messages of the level, and so injects little.
class NoteLevelChangeCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ILevelModel> levelModel{this};
};

/// Stores a changed level, unless a walkthrough is borrowing it: the game context runs this once each event is over.
/// A guided walkthrough whose changes the level keeps lends nothing: the player's taps in it are stored as any are.
class SaveLevelChangesCommand final : public LevelCommand {
public:
    void execute() override;
};

class SaveLevelStarsCommand final : public LevelStoreCommand {
public:
    void execute() override;
};

class SaveLevelHintsStateCommand final : public LevelStoreCommand {
public:
    void execute() override;

private:
    Autowired<IHintListModel> hintList{this};
};

class ResetLevelToInitialCommand final : public LevelCommand {
public:
    void execute() override;
};

class GetAndMapLevelSnapshotCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<IAppFactory> factory{this};
};

/// Returns the level to the snapshot mapped last.
class RestoreLevelSnapshotCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<Record> levelSnapshot{this, "levelSnapshot"};
};

} // namespace escape
