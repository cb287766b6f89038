/// Crash-log entries and analytics events for Firebase.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

// Callers report through this interface without checking first, because the model drops what it
// cannot send. trackEvent returns the model, so calls can be chained, while trackException returns
// nothing.
class IFireBaseModel : public virtual IModel {
public:
    using Text = std::optional<std::string>;

    virtual bool enabled() const = 0;
    virtual bool initialized() const = 0;
    virtual IFireBaseModel& trackEvent(const Text& category, const Text& action, const Text& id = {},
                                       const Value& data = {}) = 0;
    virtual void trackException(const std::string& message, bool isFatal, const Value& extra = {}) = 0;
};

class FireBaseModel final : public AbstractModel, public virtual IFireBaseModel {
public:
    void init() override;

    // Tells what is configured, not whether reports go out; initialized answers that.
    bool enabled() const override { return isEnabled; }
    bool initialized() const override { return isInitialized; }
    IFireBaseModel& trackEvent(const Text& category, const Text& action, const Text& id = {},
                               const Value& data = {}) override;
    void trackException(const std::string& message, bool isFatal, const Value& extra = {}) override;

private:
    bool checkAvailable() const;

    Autowired<bool> isEnabled{this, "fireBaseEnabled"};
    // Turns true only in init, when reporting is enabled, the device is a phone and the service
    // has started.
    bool isInitialized = false;
};

} // namespace devkit
