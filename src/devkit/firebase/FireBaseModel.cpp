/*
 * Starts the Firebase service on a phone and forwards events and exception messages to it. init
 * settles in isInitialized whether anything is sent at all. The tracking methods ask
 * checkAvailable first, which otherwise logs the reason, and the event is dropped.
 */
#include "devkit/firebase/FireBaseModel.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"
#include "platform/services/Analytics.h"

namespace devkit {

namespace {

constexpr int logLevel = 2;

FirebaseService& firebase() {
    return *runtime().services().firebase;
}

/// The service takes no blanks in names.
std::string asName(const Value& text) {
    return replaceAll(text.toText(), " ", "_");
}

} // namespace

void FireBaseModel::init() {
    AbstractModel::init();
    if (!isEnabled || !PlatformUtils::isMobile())
        return;
    isInitialized = firebase().start();
    firebase().setLogLevel(logLevel);
    if (isInitialized)
        firebase().startAnalytics();
    else
        log("Config file is not found!");
}

IFireBaseModel& FireBaseModel::trackEvent(const Text& category, const Text& action, const Text& id, const Value& data) {
    if (!checkAvailable())
        return *this;
    Record parameters;
    if (id)
        parameters.set("id", asName(id));
    parameters.set("action", asName(action)).set("category", asName(category));
    // Blanks are replaced in the keys only. A number stays a number, and any other value is sent
    // as text.
    for (const auto& [key, value] : data.record())
        parameters.set(asName(key), value.isNumber() ? value : Value(value.toText()));

    log("send logEvent");
    // The category names the event and is also one of its parameters: "Main Menu" is logged as
    // "Main_Menu" in both places.
    firebase().logEvent(asName(category), parameters);
    return *this;
}

void FireBaseModel::trackException(const std::string& message, bool, const Value&) {
    // Only the message goes into the crash report; the fatal flag and the extra data are not used.
    if (checkAvailable())
        firebase().logToCrashReport(message);
}

bool FireBaseModel::checkAvailable() const {
    if (!isInitialized)
        log(isEnabled ? "FireBase is not initialized!" : "FireBase is disabled!");
    return isInitialized;
}

} // namespace devkit
