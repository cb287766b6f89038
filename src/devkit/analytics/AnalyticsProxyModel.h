/// The one way out for the game's analytics events and error reports.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

class IAnalyticsProxyModel : public virtual IModel {
public:
    using Text = std::optional<std::string>;

    virtual bool enabled() const = 0;
    virtual bool initialized() const = 0;
    virtual IAnalyticsProxyModel& trackEvent(const Text& category, const Text& action, const Text& id = {},
                                             const Value& data = {}) = 0;
    virtual IAnalyticsProxyModel& trackException(const std::string& description, bool isFatal,
                                                 const Value& extra = {}) = 0;
};

/// Sends an event as "category:id:action". What comes before the game root has started the SDK is dropped.
class KestromProxyModel final : public AbstractModel, public virtual IAnalyticsProxyModel {
public:
    bool enabled() const override { return isEnabled; }
    bool initialized() const override;
    IAnalyticsProxyModel& trackEvent(const Text& category, const Text& action, const Text& id = {},
                                     const Value& data = {}) override;
    IAnalyticsProxyModel& trackException(const std::string& description, bool isFatal,
                                         const Value& extra = {}) override;

private:
    bool checkAvailable() const;

    Autowired<bool> isEnabled{this, "analyticsProxyModelEnabled"};
};

} // namespace devkit
