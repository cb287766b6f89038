/*
 * Switches the state and reports it after both fields are updated, so handlers see the new pair.
 */
#include "escape/models/state/StateModel.h"

namespace escape {

IStateModel& StateModel::setCurrentState(AbstractState state, bool force) {
    if (state != current || force) {
        // A forced re-entry of LOBBY leaves both fields at LOBBY.
        previous = std::exchange(current, state);
        bubbleMessage(StateModelMessage::STATE_CHANGED);
    }
    return *this;
}

} // namespace escape
