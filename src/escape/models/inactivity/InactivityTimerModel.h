/// Notices that the player has made no progress for a while, so that the hints can draw attention.
#pragma once

#include "devkit/timer/Timer.h"
#include "escape/Prelude.h"

namespace escape {

/// An INACTIVE message says that its timer ran out, an ACTIVE one that the player did something.
LARKMONT_ENUM(InactivityTimerModelMessage, FIRST_TIME_HINT_INACTIVE, FIRST_TIME_HINT_ACTIVE, FIRST_TIME_HINT_STARTED,
              FLASH_HINT_INACTIVE, FLASH_HINT_ACTIVE, FLASH_HINT_STARTED);

class IInactivityTimerModelImmutable : public virtual IModelImmutable {};

class IInactivityTimerModel : public virtual IInactivityTimerModelImmutable, public virtual IModel {
public:
    /// Every start counts its full time anew.
    virtual IInactivityTimerModel& startFirstTimerHintTimer() = 0;
    virtual IInactivityTimerModel& start() = 0;
    /// Both halt both timers; pause() does so without a message.
    virtual IInactivityTimerModel& stop() = 0;
    virtual IInactivityTimerModel& pause() = 0;
};

class InactivityTimerModel final : public AbstractModel, public virtual IInactivityTimerModel {
public:
    void init() override;

    IInactivityTimerModel& startFirstTimerHintTimer() override;
    IInactivityTimerModel& start() override;
    IInactivityTimerModel& stop() override;
    IInactivityTimerModel& pause() override;

    void dispose() override;

private:
    Ref<Timer> makeTimer(int milliseconds, InactivityTimerModelMessage ranOut);

    Autowired<int> firstTimerHintDelay{this, "firstTimerHintDelay", Optional};

    Ref<Timer> flashHintTimer;
    /// None until it is first started.
    Ref<Timer> firstTimeHintTimer;
};

} // namespace escape
