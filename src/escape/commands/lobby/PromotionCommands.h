/// Showing our own full-screen promotion when it is due, and opening the store page of a promoted game.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "devkit/network/NetworkMonitorModel.h"
#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/crossPromo/CrossPromoModel.h"
#include "escape/models/interstitialAd/InterstitialAdModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/user/IUserModel.h"

namespace escape {

class PromotionCommand : public AbstractAppCommand {
protected:
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<IInterstitialAdModel> promotion{this};
    Autowired<INetworkMonitorModel> network{this};
    Autowired<IUserModel> userModel{this};
};

class ShowInterstitialAdCommand final : public PromotionCommand {
public:
    void execute() override { promotion->showInterstitial(false); }
};

/// Runs once, when the lobby has its screens.
class PromoteAtLobbyStartCommand final : public PromotionCommand {
public:
    void execute() override;

private:
    Autowired<ISettingsModel> settings{this};
};

/// Records the win. Its screen shows at once or, when a promotion is due, after the promotion is closed.
class LevelCompleteWithInterstitialAdCommand final : public PromotionCommand {
public:
    void execute() override;

private:
    bool isPromotionDue() const;

    Autowired<ILevelDataListModel> catalogue{this};
};

class OpenCrossPromoItemCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ICrossPromoModel> crossPromo{this};
    Autowired<IAnalyticsProxyModel> analytics{this};
    Autowired<std::string> redirectURL{this, "redirectURL"};
    Autowired<std::string> gameId{this, "gameId"};
};

} // namespace escape
