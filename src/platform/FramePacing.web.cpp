#include "platform/FrameLoop.h"

#include "platform/Runtime.h"
#include "platform/io/Tasks.h"
#include "platform/window/Screen.h"

#include <emscripten.h>

// The browser calls each frame on its animation frames, and gives the page no way to sleep: through a still screen the
// animation frames stop instead, for as long as the desktop would sleep, and an event starts them again sooner. The
// browser meanwhile shows the last picture. Off screen, frames follow one another on virtual time, as on the desktop,
// but nothing on the page's thread can wait for the network.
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
    if (game_.options().offScreen) {
        playFrame(passVirtualTime());
        return;
    }
    // Counted before the event that ended the rest, or a tween started by that event would leap ahead.
    if (std::exchange(resting_, false))
        advanceClocks(secondsSinceLastFrame());
    if (!playFrame(secondsSinceLastFrame()))
        return emscripten_cancel_main_loop();
    if (const double rest = stillTime(); rest > 0) {
        resting_ = true;
        game_.screen().sleep(rest);
    }
}

double FrameLoop::passVirtualTime() {
    game_.environment().shiftWallTime(frameTime);
    return frameTime;
}

} // namespace platform
