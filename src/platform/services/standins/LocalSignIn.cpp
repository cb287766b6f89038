/*
 * Plays a sign-in whose whole memory is one file: if it exists, the player signed in earlier and
 * start logs in again. Outcomes go to the listener that start stores, so start comes before login
 * and logout.
 */
#include "platform/services/standins/LocalSignIn.h"

#include "platform/Runtime.h"
#include "platform/io/Files.h"
#include "platform/services/NetworkInfo.h"

namespace platform {

void LocalSignIn::start(Events listener) {
    events = std::move(listener);
    later([this] { reportStart(); });
}

void LocalSignIn::reportStart() {
    if (answers("missing"))
        return events.started(StartStatus::Missing);
    events.started(StartStatus::Success);
    later([this] {
        const bool remembered = std::filesystem::exists(accountFile());
        if (remembered)
            login();
        // login only posts its report, so the listener hears this before it hears how that login
        // ended.
        events.silentLoginChecked(remembered);
    });
}

void LocalSignIn::login() {
    later([this] { reportLogin(); });
}

void LocalSignIn::reportLogin() {
    if (answers("cancel"))
        return events.loginFailed(LoginFailure::Cancelled);
    if (answers("dismiss"))
        return events.loginFailed(LoginFailure::SettingsDismissed);
    // A login that fails here also ends an earlier one, while "cancel" and "dismiss" have returned
    // above and leave it as it was.
    loggedIn = answers("ok") && runtime().services().network->isConnected();
    if (!loggedIn)
        return events.loginFailed(LoginFailure::Error);

    const Player player{"local-player", "Local player"};
    // A phone's account does not hang on the game's folder: one that cannot be written only forgets the sign-in.
    try {
        writeFile(accountFile(), player.id);
    } catch (const std::exception& error) {
        log(formatText("Cannot remember the sign-in: {}", error.what()));
    }
    events.loggedIn(player);
}

void LocalSignIn::logout() {
    later([this] {
        loggedIn = false;
        std::error_code kept;
        // With an error code it does not throw for a file that cannot be removed, so loggedOut is
        // still reported.
        std::filesystem::remove(accountFile(), kept);
        events.loggedOut();
    });
}

} // namespace platform
