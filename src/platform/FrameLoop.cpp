/*
 * Plays one frame: window events first, then finished work, then clocks, saves and drawing. An
 * exit code set by an event or an answer ends the frame before the clocks move. Events go by type
 * to the on() overloads, inside the runtime's guard, so one that fails does not stop the rest.
 * stillTime() looks at the same clocks, tasks and screen to tell how long the loop may sleep.
 */
#include "platform/FrameLoop.h"

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/input/TouchRouter.h"
#include "platform/io/LocalStore.h"
#include "platform/io/Tasks.h"
#include "platform/text/TextInput.h"
#include "platform/window/Screen.h"

namespace platform {
namespace {

/// After a stall the game picks up where it was, rather than leaping ahead.
constexpr double longestFrame = 1;
constexpr double frameTime = 1 / FrameLoop::frameRate;
/// Sounds must still be followed while the screen is still.
constexpr double longestRest = 0.2;
/// Loads that start one another without end, as a video's frames do, must not hold virtual time for ever.
constexpr int longestChainOfLoads = 200;

} // namespace

bool FrameLoop::playFrame(double seconds) {
    const bool offScreen = game_.options().offScreen;
    for (const WindowEvent& event : game_.screen().takeEvents())
        handle(event);
    // Off screen the frame waits for local loads, so their speed does not decide in which virtual
    // frame they arrive.
    offScreen ? finishLocalWork() : deliverAnswers();
    if (game_.application().exitCode())
        return false;

    advanceClocks(seconds);
    commitSaves();
    if (!offScreen && needsDrawing())
        game_.guarded([this] { game_.screen().refresh(); });
    return true;
}

double FrameLoop::stillTime() const {
    const double quiet = game_.realClock().quietTime(longestRest);
    // One frame is taken off, so that the rest ends before the deadline. With nothing due within
    // 0.2 s this gives about 0.2 - 0.017 = 0.183 s. A stopped stage leaves the frame clock out of
    // it.
    const double rest = (game_.stage().isStarted() ? game_.frameClock().quietTime(quiet) : quiet) - frameTime;
    if (!(rest > 0) || needsDrawing() || game_.tasks().isBusy(Work::Local) || game_.tasks().isBusy(Work::Network))
        return 0;
    return rest;
}

// Each call starts the next measurement, so the time of a rest and the time of the frame after it
// are counted once each.
double FrameLoop::secondsSinceLastFrame() {
    const auto previous = std::exchange(lastFrame_, Clock::now());
    return std::chrono::duration<double>(lastFrame_ - previous).count();
}

void FrameLoop::handle(const WindowEvent& event) {
    // Once the game is leaving, the remaining events of the same batch are dropped too.
    if (!game_.application().exitCode())
        game_.guarded([&] { std::visit([this](const auto& happening) { on(happening); }, event); });
}

void FrameLoop::deliverAnswers() {
    if (!game_.application().exitCode())
        game_.tasks().deliver([this](const std::exception& error) { game_.loaderInfo().reportUncaught(error); });
}

void FrameLoop::finishLocalWork() {
    int rounds = 0;
    do {
        game_.tasks().waitForLocalWork();
        // An answer may start another load, hence the loop. It ends after 200 rounds even if work
        // remains.
        deliverAnswers();
    } while (game_.tasks().isBusy(Work::Local) && ++rounds < longestChainOfLoads);
}

void FrameLoop::advanceClocks(double seconds) {
    // After a stall of 5 s the sound and the frame clock move by 1 s, but the real clock by all 5.
    // The frame clock stands still while the stage is stopped.
    game_.audio().advance(std::min(seconds, longestFrame));
    game_.realClock().advanceTime(seconds);
    if (game_.stage().isStarted())
        game_.frameClock().advanceTime(std::min(seconds, longestFrame));
}

/// All that this frame saved reaches the store together, before the player sees its outcome.
void FrameLoop::commitSaves() {
    game_.guarded([this] { game_.localStore().commit(game_.realClock().elapsedTime()); });
}

bool FrameLoop::needsDrawing() const {
    return game_.application().isActive() && game_.screen().isOutOfDate();
}

void FrameLoop::on(const PointerInput& pointer) {
    // Focus moves before the touch is routed, so touch listeners already find it in its new place.
    if (pointer.phase == TouchPhase::Began && game_.stage().isStarted())
        game_.focus().moveTo(cast<TextInput>(game_.touches().targetAt(pointer.position)));
    game_.touches().route(pointer);
}

void FrameLoop::on(const KeyInput& key) {
    // On a phone or tablet Escape stands for the back key, and listeners see only BACK.
    KeyboardEvent event(key.code == keys::ESCAPE && game_.options().isMobile() ? keys::BACK : key.code);
    // Releases go to the native stage alone; presses go to the focus and then to the application.
    if (!key.pressed)
        return game_.nativeStage().dispatchEvent(KeyboardEvent::KEY_UP, event);

    game_.focus().press(event.keyCode);
    game_.application().dispatchEvent(KeyboardEvent::KEY_DOWN, event);
    // Checked after the dispatch, because a listener that handles the key itself prevents this
    // default.
    if (event.keyCode == keys::BACK && !event.isDefaultPrevented() && game_.options().platform == PlatformKind::Android)
        game_.screen().minimize();
}

void FrameLoop::on(const TypedText& typed) {
    game_.focus().type(typed.text);
}

void FrameLoop::on(WindowSize size) {
    game_.screen().resized(size);
}

void FrameLoop::on(Activation activation) {
    game_.nativeStage().requestRedraw();
    // Listeners run before the commit below, so what they save on deactivation is stored with it.
    game_.application().setActive(activation.active);
    // A phone may end a game in the background without a word.
    if (!activation.active)
        commitSaves();
}

void FrameLoop::on(Exposure) {
    game_.nativeStage().requestRedraw();
}

void FrameLoop::on(CloseRequest) {
    // The exit follows even if a listener throws. An exit code that a listener has set stands,
    // since the first one counts.
    const ScopeExit thenExit([this] { game_.application().exit(); });
    game_.application().dispatchEvent(Application::CLOSING);
}

} // namespace platform
