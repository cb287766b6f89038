/// The system's share sheet, and Facebook's share dialog and app events.
#pragma once

#include "platform/Prelude.h"

namespace platform {

class Sharing : public virtual Object {
public:
    struct DialogResult {
        enum class Ending { Completed, Cancelled, Failed };

        // Has no initial value, so code that builds a result has to choose one.
        Ending ending;
        std::string errorMessage;
    };

    // Takes no callback, so the caller is not told how the sheet ended, unlike
    // `shareFacebookLink`, which passes on a DialogResult.
    virtual void openShareSheet(const std::string& subject) = 0;

    virtual void startFacebook(const std::string& appId, Callback<> started) = 0;
    virtual void shareFacebookLink(const std::string& quote, const std::string& link,
                                   Callback<const DialogResult&> closed) = 0;
    virtual void logFacebookEvent(const std::string& name, double valueToSum, const Value& parameters) = 0;
};

} // namespace platform
