/// The running game's hold on the machine. There is one at a time, reached through runtime().
#pragma once

#include "platform/Application.h"
#include "platform/Environment.h"
#include "platform/Options.h"
#include "platform/clock/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"
#include "platform/text/Fonts.h"

namespace platform {

class Audio;
class Desktop;
class Fetcher;
class Focus;
class FrameLoop;
class LocalStore;
class Screen;
class Tasks;
class TouchRouter;

class Runtime {
public:
    /// Throws when the window cannot be opened.
    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    const Options& options() const;
    Application& application();
    LoaderInfo& loaderInfo();
    Environment& environment();
    Desktop& desktop();

    GpuStage& stage();
    NativeStage& nativeStage();
    Screen& screen();
    Fonts& fonts();
    TouchRouter& touches();
    Focus& focus();

    /// Tweens, reels and game timers; it stands still while the stage is stopped.
    FrameClock& frameClock();
    /// Time-outs, and whatever else goes on regardless of the stage.
    FrameClock& realClock();
    FrameLoop& frameLoop();

    Tasks& tasks();
    Fetcher& fetcher();
    LocalStore& localStore();
    Audio& audio();
    const Services& services() const;

    /// Puts the program's entry object on the native stage; before the next frame loaderInfo() reports it loaded.
    void launch(Ref<DisplayObject> entry);

    /// Runs the action, and hands what it throws to the uncaught-error hook of loaderInfo().
    void guarded(const std::function<void()>& action);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Throws when no game is running.
Runtime& runtime();

/// All of a main(): reads the options, makes the runtime, calls `start` and runs frames until the application exits.
int runProgram(int argc, const char* const* argv, const std::function<void()>& start);

} // namespace platform
