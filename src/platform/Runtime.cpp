/*
 * Builds the parts of a running game, hands them out through accessors and takes them down again.
 * All of them live in one Parts object, whose member order is both the order of construction and,
 * reversed, that of destruction. The constructor publishes the runtime through `current` only when
 * every part stands, and the destructor withdraws it before the parts go.
 */
#include "platform/Runtime.h"

#include "platform/FrameLoop.h"
#include "platform/Memory.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/input/TouchRouter.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Fetcher.h"
#include "platform/io/LocalStore.h"
#include "platform/services/standins/StandIns.h"
#include "platform/text/TextInput.h"
#include "platform/window/Desktop.h"
#include "platform/window/Screen.h"

namespace platform {
namespace {

// Null unless a runtime is fully built; runtime() and the check against a second game both rest on
// it.
Runtime* current = nullptr;

std::unique_ptr<Desktop> desktopFor(const Options& options, Tasks& tasks) {
    if (options.offScreen)
        return std::make_unique<VirtualDesktop>(tasks);
    return std::make_unique<SystemDesktop>(tasks);
}

} // namespace

/// In the order of making; each may use those above it.
struct Runtime::Parts {
    // While the members below are being made, the owner's parts_ is still null and runtime()
    // throws, so an initializer may keep this reference but must not call the accessors through
    // it.
    Runtime& owner;
    const Options options;

    // Comes before the parts that work in the data folder, and so outlives them.
    DataFolderLock dataFolderLock{options.dataDir};
    Environment environment{options};
    Fonts fonts{options.appDir / "fonts"};
    Ref<Application> application = make<Application>();
    Ref<LoaderInfo> loaderInfo = make<LoaderInfo>();
    // Shared by both clocks. It captures this Parts, which is never moved, and uses loaderInfo,
    // which therefore stands above it.
    FrameClock::ErrorHandler onError = [this](const std::exception& error) { loaderInfo->reportUncaught(error); };
    Ref<FrameClock> frameClock = make<FrameClock>(onError);
    Ref<FrameClock> realClock = make<FrameClock>(onError);

    Ref<GpuStage> stage = make<GpuStage>();
    Ref<NativeStage> nativeStage = make<NativeStage>();
    Screen screen{options, *stage, *nativeStage};
    TouchRouter touches{*nativeStage, *stage};
    Focus focus{};

    Tasks tasks{};
    std::unique_ptr<Desktop> desktop = desktopFor(options, tasks);
    Fetcher fetcher{tasks, options.appDir};
    LocalStore localStore{options.dataDir};
    // Audio keeps a reference to the fetcher, so it must stay below it. Off screen it asks for the
    // loopback, which needs no sound device.
    std::unique_ptr<Audio> audio =
        openAudio(options.offScreen ? AudioOutput::Loopback : AudioOutput::Speakers, fetcher);
    Services services = makeStandIns();

    FrameLoop frameLoop{owner};
};

Runtime::Runtime(Options options) {
    if (current)
        throw Error("A game is already running");
    // Set before the parts are made, so that their own large blocks follow it too.
    releaseLargeBlocksEagerly();
    Log::setNamesCallers(options.debugger);
    // Must precede the making of Parts, whose members take their paths from these options, const
    // from then on.
    options.resolveFolders();
    parts_.reset(new Parts{*this, std::move(options)});
    // Comes last: if a part throws, `current` stays null and another Runtime can still be made.
    current = this;
}

Runtime::~Runtime() {
    // A save that was asked for on the way out must reach its file.
    tasks().waitForLocalWork();
    // An exception that left a destructor would end the process, so each stage is disposed under
    // its own guard, and a failure in the first does not keep the second from its turn. `current`
    // is still set here, so code that runs during disposal can call runtime().
    guarded([this] { nativeStage().dispose(); });
    guarded([this] { stage().dispose(); });
    frameClock().clear();
    realClock().clear();
    current = nullptr;
}

// clang-format off
const Options& Runtime::options() const { return parts_->options; }
Application& Runtime::application() { return *parts_->application; }
LoaderInfo& Runtime::loaderInfo() { return *parts_->loaderInfo; }
Environment& Runtime::environment() { return parts_->environment; }
Desktop& Runtime::desktop() { return *parts_->desktop; }
GpuStage& Runtime::stage() { return *parts_->stage; }
NativeStage& Runtime::nativeStage() { return *parts_->nativeStage; }
Screen& Runtime::screen() { return parts_->screen; }
Fonts& Runtime::fonts() { return parts_->fonts; }
TouchRouter& Runtime::touches() { return parts_->touches; }
Focus& Runtime::focus() { return parts_->focus; }
FrameClock& Runtime::frameClock() { return *parts_->frameClock; }
FrameClock& Runtime::realClock() { return *parts_->realClock; }
FrameLoop& Runtime::frameLoop() { return parts_->frameLoop; }
Tasks& Runtime::tasks() { return parts_->tasks; }
Fetcher& Runtime::fetcher() { return parts_->fetcher; }
LocalStore& Runtime::localStore() { return parts_->localStore; }
Audio& Runtime::audio() { return *parts_->audio; }
const Services& Runtime::services() const { return parts_->services; }
// clang-format on

void Runtime::launch(Ref<DisplayObject> entry) {
    nativeStage().addChild(std::move(entry));
    tasks().post({&loaderInfo(), &LoaderInfo::reportLoaded});
}

void Runtime::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        loaderInfo().reportUncaught(error);
    }
}

Runtime& runtime() {
    if (!current)
        throw Error("No game is running");
    return *current;
}

} // namespace platform
