/// Draws nothing: it asks for a warning alert when the connection drops while something depends on it.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/views/mediators/CanvasViews.h"

namespace escape {

class INetworkStatusView : public virtual IMainView {};

class NetworkStatusView final : public MainView, public virtual INetworkStatusView {
private:
    void initView() override;
    void onOffline();

    Autowired<ILocaleModelImmutable> localeModel{this, "localeModel"};
    Autowired<INetworkMonitorModelImmutable> networkMonitor{this};
};

} // namespace escape
