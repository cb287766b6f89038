#include "platform/FrameLoop.h"

#include "platform/Runtime.h"
#include "platform/io/Tasks.h"
#include "platform/window/Screen.h"

#include <emscripten.h>

// The browser calls each frame on its animation frames, and gives the page no way to sleep. A frame in which nothing
// changed draws nothing, and the browser then shows the last picture again without work. Off screen, frames follow
// one another on virtual time, as on the desktop, but nothing on the page's thread can wait for the network.
namespace platform {
namespace {

constexpr double frameTime = 1 / FrameLoop::frameRate;
/// Loads that start one another without end, as a video's frames do, must not hold virtual time for ever.
constexpr int longestChainOfLoads = 200;

} // namespace

/// Hands the frames to the browser and returns at once; the game lives on with the page.
int FrameLoop::run() {
    emscripten_set_main_loop_arg([](void* loop) { static_cast<FrameLoop*>(loop)->runFrame(); }, this, 0, false);
    return EXIT_SUCCESS;
}

void FrameLoop::runFrame() {
    const bool offScreen = game_.options().offScreen;
    const double seconds = offScreen ? passVirtualTime() : secondsSinceLastFrame();
    for (const WindowEvent& event : game_.screen().takeEvents())
        handle(event);
    offScreen ? finishLocalWork() : deliverAnswers();
    if (game_.application().exitCode()) {
        if (!offScreen)
            emscripten_cancel_main_loop();
        return;
    }
    advanceClocks(seconds);
    commitSaves();
    if (!offScreen && needsDrawing())
        game_.guarded([this] { game_.screen().refresh(); });
}

double FrameLoop::secondsSinceLastFrame() {
    const auto previous = std::exchange(lastFrame_, Clock::now());
    return std::chrono::duration<double>(lastFrame_ - previous).count();
}

double FrameLoop::passVirtualTime() {
    game_.environment().shiftWallTime(frameTime);
    return frameTime;
}

void FrameLoop::finishLocalWork() {
    int rounds = 0;
    do {
        game_.tasks().waitForLocalWork();
        deliverAnswers();
    } while (game_.tasks().isBusy(Work::Local) && ++rounds < longestChainOfLoads);
}

} // namespace platform
