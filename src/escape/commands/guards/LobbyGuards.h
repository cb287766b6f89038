/// The guards of the lobby's command table.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/interstitialAd/InterstitialAdModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"

namespace escape {

class SkipLevelSelectionGuards : public AbstractGuards {
public:
    bool allows() const override { return skipLevelSelector; }

private:
    Autowired<bool> skipLevelSelector{this, "skipLevelSelector", Optional};
};

class DoNotSkipLevelSelectionGuards final : public SkipLevelSelectionGuards {
public:
    bool allows() const override { return !SkipLevelSelectionGuards::allows(); }
};

/// The promotion that is closing stood between a win and its screen.
class InterstitialOnLevelCompleteGuards final : public AbstractGuards {
public:
    bool allows() const override { return promotion->shownOnLevelComplete(); }

private:
    Autowired<IInterstitialAdModel> promotion{this};
};

class OnlineStatusGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return network->online(); }

private:
    Autowired<INetworkMonitorModel> network{this};
};

class SelectedLevelIsUnderConstructionGuards : public AbstractAppGuards {
public:
    bool allows() const override { return catalogue->getModelById(id)->underConstruction(); }

private:
    Autowired<ILevelDataListModel> catalogue{this};
    Autowired<std::string> id{this, "id"};
};

class SelectedLevelIsNotUnderConstructionGuards final : public SelectedLevelIsUnderConstructionGuards {
public:
    bool allows() const override { return !SelectedLevelIsUnderConstructionGuards::allows(); }
};

/// In this game a lock is only shown: any finished level can be played.
class SelectedLevelIsNotLockedGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return true; }
};

} // namespace escape
