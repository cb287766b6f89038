/// The life of a mini-game: launched, loaded under a fade, played, solved, and removed under another fade.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "escape/commands/game/ObjectCommand.h"
#include "escape/models/state/StateModel.h"
#include "escape/models/state/States.h"

namespace escape {

class SetGameStateCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
    Autowired<GameState> state{this, "state"};
};

/// Makes a mini-game the current one, and decides now whether it can be solved this time.
class InitiateLaunchMiniGameCommand final : public NamedMiniGameCommand {
public:
    InitiateLaunchMiniGameCommand() : NamedMiniGameCommand("miniGameId") {}

private:
    void actOn(IMiniGameModel& miniGame) override;
    bool guardsHold(const CompleteGuardsVo& guards) const;

    Autowired<IStateModel> stateModel{this};
};

/// Once a fade covers the scene, loads the mini-game being launched, or gives up a launch that was overtaken.
class CheckIfCanLaunchMiniGameCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
};

/// The base of the commands that are refused while no mini-game is current.
class CurrentMiniGameCommand : public LevelCommand {
public:
    void execute() override;

protected:
    virtual void actOn(IMiniGameModel& miniGame) = 0;
};

class MiniGameReadyCommand final : public CurrentMiniGameCommand {
    void actOn(IMiniGameModel& miniGame) override;
};

class MiniGameInvokeCommand final : public CurrentMiniGameCommand {
    void actOn(IMiniGameModel& miniGame) override;

    Autowired<std::string> params{this, "params"};
};

/// Does nothing for a screen's message that carries no progress.
class SetMinigameProgressSnapshotCommand final : public CurrentMiniGameCommand {
public:
    void execute() override;

private:
    void actOn(IMiniGameModel& miniGame) override;

    Autowired<Record> progressSnapshot{this, "progressSnapshot", Optional};
    Autowired<std::string> json{this, "json", Optional};
};

class CollectItemFromMiniGameCommand final : public CurrentMiniGameCommand {
    void actOn(IMiniGameModel& miniGame) override;

    Autowired<std::string> id{this, "id"};
};

class ConsumeItemFromMiniGameCommand final : public CurrentMiniGameCommand {
    void actOn(IMiniGameModel& miniGame) override;

    Autowired<std::string> id{this, "id"};
};

class MiniGameCompletePendingCommand final : public CurrentMiniGameCommand {
    void actOn(IMiniGameModel& miniGame) override;
};

/// The place for an advertisement between solving a mini-game and closing it. This game shows none.
class ShowAdsInterstitialAfterMiniGameCommand final : public AbstractAppCommand {};

/// The base of the commands that solve the mini-game named by "id", or else the current one.
class SolveMiniGameCommand : public CurrentMiniGameCommand {
public:
    void execute() final;

private:
    Autowired<std::string> id{this, "id", Optional};
};

class MiniGameCompleteCommand final : public SolveMiniGameCommand {
    void actOn(IMiniGameModel& miniGame) override;

    Autowired<IAnalyticsProxyModel> analytics{this};
};

class MiniGameCompleteAndExitCommand final : public SolveMiniGameCommand {
    void actOn(IMiniGameModel& miniGame) override;
};

/// Starts the fade under which an open screen closes.
class MiniGameExitCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
};

/// Forgets the mini-game whose screen has closed, and runs its completion action if it was solved.
class RemoveCurrentMiniGameCommand final : public LevelCommand {
public:
    void execute() override;
};

/// Completes what was solved when the level was last left, as a closing screen would have: a level can be left, or the
/// game ended, within the delay between the solution and the completion action.
class CompleteSolvedMiniGamesCommand final : public LevelCommand {
public:
    void execute() override;
};

} // namespace escape
