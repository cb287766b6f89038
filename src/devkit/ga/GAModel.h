/// Reports the launch to Google Analytics, and passes events and exceptions on to its tracker.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

// Callers use this interface to report events and exceptions, and both calls return the model so
// that they can be chained. They may be made at any time: before init has found a tracker they
// simply have no effect.
class IGAModel : public virtual IModel {
public:
    virtual bool enabled() const = 0;
    virtual IGAModel& trackEvent(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label = {}, double value = NaN,
                                 const Value& extra = {}) = 0;
    virtual IGAModel& trackException(const std::string& description, bool isFatal, const Value& extra = {}) = 0;
};

class GAModel final : public AbstractModel, public virtual IGAModel {
public:
    void init() override;

    bool enabled() const override { return isEnabled; }
    // An event without a value carries NaN, which is passed to the tracker unchanged.
    IGAModel& trackEvent(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label = {}, double value = NaN,
                         const Value& extra = {}) override;
    IGAModel& trackException(const std::string& description, bool isFatal, const Value& extra = {}) override;

private:
    Autowired<bool> isEnabled{this, "gaEnabled"};
    Autowired<std::string> trackingId{this, "trackingId"};
    // Stays false when reporting is disabled, on a desktop, or when the tracker is not supported.
    bool hasTracker = false;
};

} // namespace devkit
