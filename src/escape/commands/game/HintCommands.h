/// Picking the hint that suits the level's state, charging for it once, and showing it.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "devkit/network/NetworkMonitorModel.h"
#include "escape/commands/game/LevelCommand.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/state/StateModel.h"
#include "escape/models/textHint/TextHintModel.h"
#include "escape/models/user/IUserModel.h"

namespace escape {

class HintCommand : public LevelCommand {
protected:
    /// Carries out the hint's action: a text, a video, a walkthrough or command lines.
    void show(const IHintModel& hint);

    Autowired<IHintListModel> hintList{this};
};

/// The base of the commands that charge for a hint.
class HintPurchaseCommand : public HintCommand {
protected:
    void buy(IHintModel& hint);

    Autowired<IUserModel> userModel{this};
};

class PickSuitableHintCommand final : public HintCommand {
public:
    void execute() override;
};

/// Throws when a hint waits for a mini-game that the level does not have.
class ValidateInMiniGameParamCommand final : public HintCommand {
public:
    void execute() override;
};

class BuyAndShowHintProxyCommand final : public HintPurchaseCommand {
public:
    void execute() override;

private:
    void report(const IHintModel& hint);

    Autowired<IAnalyticsProxyModel> analytics{this};
};

/// Charges for the walkthrough that the player asked for, now that it has loaded.
class PayForLoadedWalkthroughCommand final : public HintPurchaseCommand {
public:
    void execute() override;

private:
    Autowired<std::string> scenarioId{this, "scenarioId"};
};

/// Starts the free-coins countdown when the suitable hint has a price.
class StartAddCoinsTimerCommand final : public HintCommand {
public:
    void execute() override;

private:
    Autowired<IUserModel> userModel{this};
};

/// Tells the analytics for which hint the player watched a rewarded video.
class LogCompletedRewardedVideosCommand final : public HintCommand {
public:
    void execute() override;

private:
    Autowired<IAnalyticsProxyModel> analytics{this};
};

class ChangeHintTextCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ITextHintModel> textHintModel{this};
    Autowired<std::string> text{this, "text"};
};

class VideoHintCommand : public LevelCommand {
protected:
    /// While a video streams into the game's own player, losing the connection is worth an alert.
    void setStreaming(bool streaming);

    Autowired<INetworkMonitorModel> network{this};
    Autowired<IStateModel> stateModel{this};
};

class ShowVideoHintCommand final : public VideoHintCommand {
public:
    void execute() override;
};

class SetHintVideoStateCommand final : public VideoHintCommand {
public:
    void execute() override;
};

class SetHintVideoExitStateCommand final : public VideoHintCommand {
public:
    void execute() override;
};

} // namespace escape
