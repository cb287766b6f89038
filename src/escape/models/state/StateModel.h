/// Which state a context is in. Each context has its own, and its fade view plays every change.
#pragma once

#include "escape/models/state/States.h"

namespace escape {

LARKMONT_ENUM(StateModelMessage, STATE_CHANGED);

class IStateModelImmutable : public virtual IModelImmutable {
public:
    /// None until the first change.
    virtual AbstractState currentState() const = 0;
    virtual AbstractState prevState() const = 0;
};

class IStateModel : public virtual IStateModelImmutable, public virtual IModel {
public:
    /// With `force`, the current state is entered again.
    virtual IStateModel& setCurrentState(AbstractState state, bool force = false) = 0;
};

class StateModel final : public AbstractModel, public virtual IStateModel {
public:
    AbstractState currentState() const override { return current; }
    AbstractState prevState() const override { return previous; }
    IStateModel& setCurrentState(AbstractState state, bool force = false) override;

private:
    AbstractState current;
    AbstractState previous;
};

} // namespace escape
