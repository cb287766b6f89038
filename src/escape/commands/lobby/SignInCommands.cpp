/*
 * Decides at lobby start whether to sign in unasked; a failure silently ends the first attempt or,
 * later, clears the signed-in setting, warning only when offline.
 */
#include "escape/commands/lobby/SignInCommands.h"

namespace escape {

void SignInAtLobbyStartCommand::execute() {
    if ((settings->isFirstSignIn() && service->autoLogin()) || (settings->isSignedIn() && !service->signedIn()))
        commandMapper->executeCommand<SignInCommand>();
}

void SignInFailCommand::execute() {
    if (settings->isFirstSignIn()) {
        settings->setIsFirstSignIn(false);
        return;
    }
    if (!network->online())
        warn("alert_signin_offline_text");
    settings->setIsSignedIn(false);
}

} // namespace escape
