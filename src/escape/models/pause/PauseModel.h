/// Whether the pause menu is up.
#pragma once

#include "escape/Prelude.h"

namespace escape {

LARKMONT_ENUM(PauseModelMessage, PAUSE_STATE_CHANGED);

class IPauseModelImmutable : public virtual IModelImmutable {
public:
    virtual bool paused() const = 0;
};

class IPauseModel : public virtual IPauseModelImmutable, public virtual IModel {
public:
    virtual IPauseModel& setPaused(bool value) = 0;
};

// Only stores the state; whatever has to stop or resume must react to PAUSE_STATE_CHANGED or ask
// paused().
class PauseModel final : public AbstractModel, public virtual IPauseModel {
public:
    bool paused() const override { return isPaused; }

    // change() receives the flag together with its message, so the write and the announcement stay
    // in one place.
    IPauseModel& setPaused(bool value) override {
        change(isPaused, value, PauseModelMessage::PAUSE_STATE_CHANGED);
        return *this;
    }

private:
    bool isPaused = false;
};

} // namespace escape
