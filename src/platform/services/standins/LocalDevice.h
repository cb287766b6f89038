/// Stand-ins for what a phone itself provides: its connection, its permissions and its camera.
#pragma once

#include "platform/services/BarCodeScanner.h"
#include "platform/services/NetworkInfo.h"
#include "platform/services/Permissions.h"
#include "platform/services/standins/StandIn.h"

namespace platform {

class LocalNetworkInfo final : public NetworkInfo, public StandIn {
public:
    LocalNetworkInfo() : StandIn({"online", "offline", "unsupported"}) {}

    /// Going offline also cuts off HTTP and the other services.
    void setAnswer(std::string_view line) override;

    bool isSupported() const override { return !answers("unsupported"); }
    bool isConnected() const override { return !answers("offline"); }
    void listen(Callback<> changed) override { listener = std::move(changed); }

private:
    Callback<> listener;
};

/// A permission that was granted stays granted on this device.
class LocalPermissions final : public Permissions, public StandIn {
public:
    LocalPermissions() : StandIn({"granted", "denied", "unknown"}) {}

    void start() override;
    State stateOf(std::string_view permission) const override;
    void request(std::string_view permission, Callback<State> answered) override;
    void openSettings() override;

private:
    std::filesystem::path grantFile(std::string_view permission) const { return devicePath("granted") / permission; }
};

class LocalScanner final : public BarCodeScanner, public StandIn {
public:
    /// "scan TEXT" holds a code in front of the camera; without one the player closes the scanner.
    LocalScanner() : StandIn({"cancel", "scan", "unsupported"}) {}

    bool isSupported() const override { return !answers("unsupported"); }
    void open(Callback<const std::string&> scanned, Callback<> cancelled) override;
};

} // namespace platform
