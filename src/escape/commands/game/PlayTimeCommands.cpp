/*
 * Moves a session's time into the level's total when it stops, then empties the session so that
 * the same time is not added twice.
 */
#include "escape/commands/game/PlayTimeCommands.h"

namespace escape {

void StartSessionTimeCounterCommand::execute() {
    session->reset().start();
}

void StopSessionTimeCounterCommand::execute() {
    levelModel->increaseTotalPlayTime(session->stop().sessionPlayTime());
    session->reset();
}

void StartOrStopSessionCounterCommand::execute() {
    if (pauseModel->paused() || scenarioModel->playing())
        run<StopSessionTimeCounterCommand>();
    else
        run<StartSessionTimeCounterCommand>();
}

} // namespace escape
