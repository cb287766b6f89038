/*
 * Takes a game from command line to exit code; an exception from setup, `start` or a frame first
 * unwinds the runtime, then is logged and becomes EXIT_FAILURE.
 */
#include "platform/Runtime.h"

#include "platform/FrameLoop.h"

namespace platform {

int runProgram(int argc, const char* const* argv, const std::function<void()>& start) {
    try {
        Options options;
        if (const auto exitCode = CommandLine("Larkmont, an escape-room game", options).parse(argc, argv))
            return *exitCode;
        Runtime game(std::move(options));
        start();
        return game.frameLoop().run();
    } catch (const std::exception& error) {
        logFailure(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace platform
