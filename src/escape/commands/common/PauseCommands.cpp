/*
 * Toggles the pause: pausing needs a current level, while resuming is possible without one.
 */
#include "escape/commands/common/PauseCommands.h"

namespace escape {

void ChangePauseStateCommand::execute() {
    if (!pauseModel->paused() && !appModel->currentLevelId())
        return logcmd("Cannot pause: no level is being played.");
    pauseModel->setPaused(!pauseModel->paused());
}

} // namespace escape
