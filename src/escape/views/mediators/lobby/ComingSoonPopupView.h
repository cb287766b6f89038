/// Answers a tap on a level that is under construction, unless the house promotion does.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "escape/models/interstitialAd/InterstitialAdModel.h"
#include "escape/views/mediators/CanvasViews.h"

namespace escape {

class IComingSoonPopupView : public virtual ILobbyView {};

class ComingSoonPopupView final : public LobbyView, public virtual IComingSoonPopupView {
private:
    void initView() override;
    void onLevelClicked(const IMessage& message);

    Autowired<IInterstitialAdModelImmutable> interstitialAdModel{this, "interstitialAdModel"};
    Autowired<INetworkMonitorModelImmutable> networkMonitor{this};
};

} // namespace escape
