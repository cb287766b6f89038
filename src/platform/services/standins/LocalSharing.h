/// Sharing that writes what would be shared to the log.
#pragma once

#include "platform/services/Sharing.h"
#include "platform/services/standins/StandIn.h"

namespace platform {

class LocalSharing final : public Sharing, public StandIn {
public:
    /// "cancel" and "fail" end the share dialog; "missing" keeps Facebook from starting.
    LocalSharing() : StandIn({"ok", "cancel", "fail", "missing"}) {}

    void openShareSheet(const std::string& subject) override;
    void startFacebook(const std::string& appId, Callback<> started) override;
    void shareFacebookLink(const std::string& quote, const std::string& link,
                           Callback<const DialogResult&> closed) override;
    void logFacebookEvent(const std::string& name, double valueToSum, const Value& parameters) override;

    /// Each share as "sheet " and its subject, or "Facebook " and its link, for scripts to read.
    std::vector<std::string> shared;
};

} // namespace platform
