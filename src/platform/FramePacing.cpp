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
/// Sounds must still be followed while the screen is still.
constexpr double longestRest = 0.2;
/// Loads that start one another without end, as a video's frames do, must not hold virtual time for ever.
constexpr int longestChainOfLoads = 200;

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
    const double seconds = offScreen ? passVirtualTime() : sleepUntilDue();
    for (const WindowEvent& event : game_.screen().takeEvents())
        handle(event);
    offScreen ? finishLocalWork() : deliverAnswers();
    if (game_.application().exitCode())
        return;

    advanceClocks(seconds);
    commitSaves();
    if (!offScreen && needsDrawing())
        game_.guarded([this] { game_.screen().refresh(); });
}

void FrameLoop::restWhileStill() {
    const double quiet = game_.realClock().quietTime(longestRest);
    const double rest = (game_.stage().isStarted() ? game_.frameClock().quietTime(quiet) : quiet) - frameTime.count();
    if (!(rest > 0) || needsDrawing() || game_.tasks().isBusy(Work::Local) || game_.tasks().isBusy(Work::Network))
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

double FrameLoop::secondsSinceLastFrame() {
    const auto previous = std::exchange(lastFrame_, Clock::now());
    return Seconds(lastFrame_ - previous).count();
}

double FrameLoop::passVirtualTime() {
    if (game_.tasks().isBusy(Work::Network))
        std::this_thread::sleep_for(frameTime);
    game_.environment().shiftWallTime(frameTime.count());
    return frameTime.count();
}

void FrameLoop::finishLocalWork() {
    int rounds = 0;
    do {
        game_.tasks().waitForLocalWork();
        deliverAnswers();
    } while (game_.tasks().isBusy(Work::Local) && ++rounds < longestChainOfLoads);
}

} // namespace platform
