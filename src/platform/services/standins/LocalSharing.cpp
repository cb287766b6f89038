/*
 * Notes each share in the log and in a list, and reports the ending of a share dialog according to
 * the current answer.
 */
#include "platform/services/standins/LocalSharing.h"

namespace platform {

void LocalSharing::openShareSheet(const std::string& subject) {
    log("sharing: sheet " + subject);
    shared.push_back("sheet " + subject);
}

void LocalSharing::startFacebook(const std::string&, Callback<> started) {
    if (answers("missing"))
        throw Error("Facebook is not installed");
    later(started);
}

void LocalSharing::shareFacebookLink(const std::string& quote, const std::string& link,
                                     Callback<const DialogResult&> closed) {
    using enum DialogResult::Ending;
    log(formatText("sharing: Facebook {} {}", quote, link));
    shared.push_back("Facebook " + link);
    // The answer is read when the event runs, so one set after the call still decides the ending.
    // Any answer besides "ok" and "cancel", "missing" included, ends as Failed.
    later([this, closed] {
        if (answers("ok") || answers("cancel"))
            closed({answers("ok") ? Completed : Cancelled});
        else
            closed({Failed, "The link cannot be shared"});
    });
}

void LocalSharing::logFacebookEvent(const std::string& name, double valueToSum, const Value& parameters) {
    logd("sharing: event " + name, valueToSum, toJson(parameters));
}

} // namespace platform
