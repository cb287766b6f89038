#include "platform/FrameLoop.h"

#include "platform/Runtime.h"
#include "platform/io/Tasks.h"
#include "platform/window/Screen.h"

#include <thread>

// How frames follow one another: with a window the loop sleeps until a frame is due, and through a still screen; off
// screen it runs on virtual time.
namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds frameTime{1 / FrameLoop::frameRate};

} // namespace

int FrameLoop::run() {
    while (!game_.application().exitCode())
        runFrame();
    return *game_.application().exitCode();
}

void FrameLoop::runFrame() {
    const bool offScreen = game_.options().offScreen;
    if (!offScreen)
        restWhileStill();
    playFrame(offScreen ? passVirtualTime() : sleepUntilDue());
}

void FrameLoop::restWhileStill() {
    const double rest = stillTime();
    if (!(rest > 0))
        return;
    game_.screen().sleep(rest);
    // Counted before the event that ended the rest, or a tween started by that event would leap ahead.
    advanceClocks(secondsSinceLastFrame());
}

double FrameLoop::sleepUntilDue() {
    due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(frameTime), Clock::now());
    std::this_thread::sleep_until(due_);
    return secondsSinceLastFrame();
}

double FrameLoop::passVirtualTime() {
    if (game_.tasks().isBusy(Work::Network))
        std::this_thread::sleep_for(frameTime);
    game_.environment().shiftWallTime(frameTime.count());
    return frameTime.count();
}

} // namespace platform
