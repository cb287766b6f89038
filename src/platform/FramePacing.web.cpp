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

} // namespace

/// Hands the frames to the browser and returns at once; the game lives on with the page.
int FrameLoop::run() {
    emscripten_set_main_loop_arg([](void* loop) { static_cast<FrameLoop*>(loop)->runFrame(); }, this, 0, false);
    return EXIT_SUCCESS;
}

void FrameLoop::runFrame() {
    const bool offScreen = game_.options().offScreen;
    if (!playFrame(offScreen ? passVirtualTime() : secondsSinceLastFrame()) && !offScreen)
        emscripten_cancel_main_loop();
}

double FrameLoop::passVirtualTime() {
    game_.environment().shiftWallTime(frameTime);
    return frameTime;
}

} // namespace platform
