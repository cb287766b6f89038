/// Measures one stretch of play on the wall clock, before it is added to the level's total.
#pragma once

#include "escape/Prelude.h"

namespace escape {

LARKMONT_ENUM(SessionPlayTimeModelMessage, STARTED, STOPPED, RESETED);

class ISessionPlayTimeModelImmutable : public virtual IModelImmutable {
public:
    /// Milliseconds summed by stop() since the last reset().
    virtual double sessionPlayTime() const = 0;
};

class ISessionPlayTimeModel : public virtual ISessionPlayTimeModelImmutable, public virtual IModel {
public:
    virtual ISessionPlayTimeModel& start() = 0;
    /// Adds nothing when the counter is not running.
    virtual ISessionPlayTimeModel& stop() = 0;
    virtual ISessionPlayTimeModel& reset() = 0;
};

class SessionPlayTimeModel final : public AbstractModel, public virtual ISessionPlayTimeModel {
public:
    double sessionPlayTime() const override { return played; }

    ISessionPlayTimeModel& start() override;
    ISessionPlayTimeModel& stop() override;
    ISessionPlayTimeModel& reset() override;

private:
    double played = 0;
    std::optional<double> runningSince;
};

} // namespace escape
