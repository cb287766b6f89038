/// Signing in to the platform's game service and out again, with the player's wish kept in the settings.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/signIn/ISignInModel.h"
#include "escape/commands/common/SettingsCommands.h"
#include "escape/commands/lobby/LobbyAlertCommand.h"

namespace escape {

class SignInCommand final : public AbstractAppCommand {
public:
    void execute() override { service->signIn(); }

private:
    Autowired<ISignInModel> service{this};
};

class SignOutCommand final : public AbstractAppCommand {
public:
    void execute() override { service->signOut(); }

private:
    Autowired<ISignInModel> service{this};
};

/// Signs in unasked the very first time, and whenever the player was signed in before.
class SignInAtLobbyStartCommand final : public SettingsCommand {
public:
    void execute() override;

private:
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<ISignInModel> service{this};
};

class SignInSuccessCommand final : public SettingsCommand {
public:
    void execute() override { settings->setIsSignedIn(true).setIsFirstSignIn(false); }
};

class SignOutSuccessCommand final : public SettingsCommand {
public:
    void execute() override { settings->setIsSignedIn(false); }
};

/// The first attempt was not the player's idea, so its failure is not reported.
class SignInFailCommand final : public LobbyAlertCommand {
public:
    void execute() override;

private:
    Autowired<ISettingsModel> settings{this};
    Autowired<INetworkMonitorModel> network{this};
};

} // namespace escape
