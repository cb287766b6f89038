/// The advertisement network's banner and full-screen advertisement, neither of which this game ever shows, and the
/// space at the bottom of the stage that a banner would take.
#pragma once

#include "devkit/ads/IAdsModel.h"
#include "escape/commands/AbstractAppCommand.h"

namespace escape {

class AdsCommand : public AbstractAppCommand {
protected:
    /// Absent when the configuration switches advertisements off.
    Autowired<IAdsModel> ads{this, Optional};
};

class HideAdsBannerCommand final : public AdsCommand {
public:
    void execute() override;
};

class HideOrShowAdsBannerCommand final : public AbstractAppCommand {
public:
    void execute() override { commandMapper->executeCommand<HideAdsBannerCommand>(); }

private:
    Autowired<ICommandMapper> commandMapper{this};
};

class ShowAdsBannerCommand final : public AdsCommand {
public:
    void execute() override;
};

class ShowAdsInterstitial final : public AbstractAppCommand {
public:
    void execute() override { logcmd("Cannot show interstitial: the game shows none."); }
};

class UpdateStageOffset final : public AdsCommand {
public:
    void execute() override;

private:
    Autowired<int> paddingBottom{this, "paddingBottom"};
};

/// Lasts until the main fade next covers the screen.
class DebugUpdateStageOffset final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<std::string> offset{this, "offset"};
};

} // namespace escape
