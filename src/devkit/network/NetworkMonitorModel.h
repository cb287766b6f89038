/// Whether the device is online.
#pragma once

#include "devkit/Prelude.h"
#include "platform/io/Bytes.h"
#include "platform/io/Tasks.h"

namespace devkit {

LARKMONT_ENUM(NetworkMonitorModelMessage, ONLINE, OFFLINE);

class INetworkMonitorModelImmutable : public virtual IModel {
public:
    virtual bool online() const = 0;
    /// Whether losing the connection now deserves an alert.
    virtual bool criticalDisconnection() const = 0;
};

class INetworkMonitorModel : public virtual INetworkMonitorModelImmutable {
public:
    virtual INetworkMonitorModel& setCriticalDisconnection(bool value) = 0;
    /// Stores the state and announces it, even when it has not changed.
    virtual INetworkMonitorModel& setForceStatusChange(bool online) = 0;
};

/// A phone is told by its system. A desktop polls the configured address, and without one counts as online.
class NetworkMonitorModel final : public AbstractModel, public virtual INetworkMonitorModel {
public:
    void init() override;
    void dispose() override;

    bool online() const override { return isOnline; }
    bool criticalDisconnection() const override { return isCritical; }
    INetworkMonitorModel& setCriticalDisconnection(bool value) override;
    INetworkMonitorModel& setForceStatusChange(bool online) override;

private:
    void followDevice();
    void readDevice();
    void poll();
    void pollEnded(Outcome<Bytes>& response);
    void update(bool online);

    Autowired<std::string> reachabilityURL{this, "reachabilityURL", Optional};
    bool isOnline = true;
    bool isCritical = false;
    Job request;
};

} // namespace devkit
