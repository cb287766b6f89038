/*
 * Logs why a start failed and asks the application to exit with a failure code; an exception from
 * a step ends the same way.
 */
#include "escape/engine/StartFailure.h"

#include "platform/Runtime.h"

namespace escape {

void failStart(std::string_view reason) {
    logFailure(formatText("Cannot start the game: {}", reason));
    runtime().application().exit(EXIT_FAILURE);
}

void runStartStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        failStart(error.what());
    }
}

} // namespace escape
