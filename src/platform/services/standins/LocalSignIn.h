/// A game-service sign-in with one local player, who stays logged in on this device between runs.
#pragma once

#include "platform/services/SignInService.h"
#include "platform/services/standins/StandIn.h"

namespace platform {

class LocalSignIn final : public SignInService, public StandIn {
public:
    /// "missing" fails the start; "fail", "cancel" and "dismiss" are the ways in which a login can end badly.
    LocalSignIn() : StandIn({"ok", "fail", "cancel", "dismiss", "missing"}) {}

    void start(Events events) override;
    void login() override;
    void logout() override;
    bool isLoggedIn() const override { return loggedIn; }

private:
    void reportStart();
    void reportLogin();
    std::filesystem::path accountFile() const { return devicePath("signed-in"); }

    Events events;
    bool loggedIn = false;
};

} // namespace platform
