/// The switch that decides whether the advertisement service exists in this run.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

class IAdsConfigModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual bool enabled() const = 0;
};

class IAdsConfigModel : public virtual IAppObjectModel, public virtual IAdsConfigModelImmutable {};

// Starts from the injected "adsEnabled" value, which a restored snapshot then replaces. The
// snapshot stores it under "enabled", so the two names must not be mixed up.
class AdsConfigModel final : public AbstractAppObjectModelImmutable, public virtual IAdsConfigModel {
public:
    bool enabled() const override { return enabled_; }

    Value snapshot() const override { return Record{{"enabled", enabled()}}; }

    IAppObjectModel& setSnapshot(const Value& record) override {
        // A value that reads as false switches the service off, even where the configuration had
        // it on.
        enabled_ = record["enabled"].truthy();
        return *this;
    }

private:
    Autowired<bool> enabled_{this, "adsEnabled"};
};

} // namespace escape
