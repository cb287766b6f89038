/// The heartbeat: each frame takes the window's events, delivers the workers' answers, advances the clocks and draws.
#pragma once

#include "platform/input/WindowEvent.h"

#include <chrono>

namespace platform {

class Runtime;

/// Whatever an event or a callback throws goes to the uncaught-error hook, and the loop goes on.
class FrameLoop {
public:
    static constexpr double frameRate = 60;

    explicit FrameLoop(Runtime& game) : game_(game) {}

    /// Runs frames until the application exits, and gives its exit code.
    int run();

    /// With a window this sleeps until the frame is due, and draws it if anything changed. Off screen it draws nothing
    /// and takes 1/60 s of virtual time, which waits for local loads and keeps to the real clock during a request.
    void runFrame();

    /// Treats the event as one from the window.
    void handle(const WindowEvent& event);

private:
    using Clock = std::chrono::steady_clock;

    /// Everything that a frame does once its time is known; false when the game is leaving.
    bool playFrame(double seconds);
    /// How long the loop may rest before its next frame: nothing while anything must be drawn or is being loaded, and
    /// never past the next deadline of a clock.
    double stillTime() const;
    void restWhileStill();
    double sleepUntilDue();
    double secondsSinceLastFrame();
    double passVirtualTime();
    void deliverAnswers();
    void finishLocalWork();
    void advanceClocks(double seconds);
    void commitSaves();
    bool needsDrawing() const;

    void on(const PointerInput& pointer);
    void on(const KeyInput& key);
    void on(const TypedText& typed);
    void on(WindowSize size);
    void on(Activation activation);
    void on(Exposure);
    void on(CloseRequest);

    Runtime& game_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point due_ = lastFrame_;
    /// In the browser a rest stops the frames, and its time is counted when they start again.
    bool resting_ = false;
};

} // namespace platform
