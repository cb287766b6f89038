/*
 * Acts out the phone's connection, permissions and scanner from the current answer. A granted
 * permission is remembered as a file that `request` writes and `stateOf` looks for.
 */
#include "platform/services/standins/LocalDevice.h"

#include "platform/Runtime.h"
#include "platform/io/Fetcher.h"
#include "platform/io/Files.h"

namespace platform {

void LocalNetworkInfo::setAnswer(std::string_view line) {
    StandIn::setAnswer(line);
    // The fetcher is switched before the listener is called, so a listener that starts a request
    // meets the new state.
    runtime().fetcher().setConnected(isConnected());
    later([this] { listener(); });
}

void LocalPermissions::start() {
    logd("permissions: started");
}

Permissions::State LocalPermissions::stateOf(std::string_view permission) const {
    // Denied is not reported here; it reaches the game through the callback of `request`.
    return answers("granted") && std::filesystem::exists(grantFile(permission)) ? State::Granted : State::Unknown;
}

void LocalPermissions::request(std::string_view permission, Callback<State> answered) {
    later([this, answered, grant = grantFile(permission)] {
        if (!answers("granted"))
            return answered(answers("denied") ? State::Denied : State::Unknown);
        // An empty file will do, as only its existence is tested.
        writeFile(grant, "");
        answered(State::Granted);
    });
}

void LocalPermissions::openSettings() {
    log("permissions: settings opened");
}

void LocalScanner::open(Callback<const std::string&> scanned, Callback<> cancelled) {
    later([this, scanned, cancelled] { answers("scan") ? scanned(answerText()) : cancelled(); });
}

} // namespace platform
