#include "platform/FrameLoop.h"

#include "platform/Runtime.h"
#include "platform/window/Screen.h"

#include <emscripten.h>

// The browser calls each frame on its animation frames, and gives the page no way to sleep. A frame in which nothing
// changed draws nothing, and the browser then shows the last picture again without work.
namespace platform {

/// Hands the frames to the browser and returns at once; the game lives on with the page.
int FrameLoop::run() {
    emscripten_set_main_loop_arg([](void* loop) { static_cast<FrameLoop*>(loop)->runFrame(); }, this, 0, false);
    return EXIT_SUCCESS;
}

void FrameLoop::runFrame() {
    const double seconds = secondsSinceLastFrame();
    for (const WindowEvent& event : game_.screen().takeEvents())
        handle(event);
    deliverAnswers();
    if (game_.application().exitCode()) {
        emscripten_cancel_main_loop();
        return;
    }
    advanceClocks(seconds);
    commitSaves();
    if (needsDrawing())
        game_.guarded([this] { game_.screen().refresh(); });
}

double FrameLoop::secondsSinceLastFrame() {
    const auto previous = std::exchange(lastFrame_, Clock::now());
    return std::chrono::duration<double>(lastFrame_ - previous).count();
}

} // namespace platform
