/*
 * Runs the game in a real window on an X server started for the test, with xdotool acting as the
 * user, and once with no display at all. Input passes through the server and arrives some time
 * later, so the tests wait until a condition holds instead of checking at once. Environment
 * variables direct the program to the right display and get their earlier values back afterwards.
 */
#include "platform/FrameLoop.h"
#include "platform/display/Shape.h"
#include "platform/text/TextInput.h"
#include "platform/window/Screen.h"
#include "support/MediaFiles.h"
#include "support/StageTest.h"

#include <csignal>
#include <cstdio>

namespace {

using namespace platform;
using namespace support;

/// Sets or unsets an environment variable while it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        if (const char* now = std::getenv(name))
            before = now;
        set(value);
    }
    ~Variable() { set(before ? before->c_str() : nullptr); }

private:
    void set(const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

    const char* name;
    std::optional<std::string> before;
};

/// An X server of the test's own, on the first free display.
class VirtualDisplay {
public:
    // The shell prints its process number and then becomes Xvfb through exec, keeping that number;
    // Xvfb prints the display it chose once it is ready. Both are read below, so the constructor
    // waits for the server.
    VirtualDisplay() : output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1024x768x24 -noreset", "r")) {
        int number = 0;
        if (std::fscanf(output, "%d %d", &server, &number) != 2)
            throw Error("Cannot start Xvfb");
        display.emplace("DISPLAY", formatText(":{}", number).c_str());
    }
    ~VirtualDisplay() {
        // pclose waits for the process to end, so the server has to be stopped first.
        kill(server, SIGTERM);
        pclose(output);
    }

private:
    FILE* output;
    pid_t server = 0;
    std::optional<Variable> display;
    Variable driver{"SDL_VIDEODRIVER", "x11"};
};

Options windowed() {
    Options options = testOptions();
    options.window = {640, 480};
    options.offScreen = false;
    return options;
}

// The display is the first base, so it exists before StageTest is built and goes only after
// StageTest is destroyed.
class RealWindow : private VirtualDisplay, public StageTest {
protected:
    RealWindow() : StageTest(windowed()) {}

    void act(const std::string& actions) { runTool("xdotool search --sync --name Larkmont " + actions); }
};

TEST_F(RealWindow, TakesAClickKeysAndAResizeAndDrawsOnlyWhatChanges) {
    const auto input = show<TextInput>(100, 50);
    input->setPosition(200, 100);
    bool escaped = false;
    runtime().nativeStage().addEventListener(
        KeyboardEvent::KEY_UP, {input.get(), [&](KeyboardEvent& event) { escaped = event.keyCode == keys::ESCAPE; }});
    runFrames(3);

    act("windowfocus --sync %1 mousemove --window %1 250 120 click 1");
    ASSERT_TRUE(waitUntil([&] { return input->hasFocus(); }));
    // Escape is sent last, so once it is heard the two letters have arrived too.
    runTool("xdotool key o k Escape");
    EXPECT_TRUE(waitUntil([&] { return escaped; }));
    EXPECT_EQ(input->text(), "ok");

    input->removeFromParent();
    show<Quad>(800, 600, 0x00FF00);
    act("windowsize %1 800 600");
    ASSERT_TRUE(waitUntil([&] { return stage().stageWidth() == 800; }));
    wait(0.3);
    EXPECT_THAT(pixelAt(799, 599), isColor(0x00FF00));
    EXPECT_EQ(runtime().nativeStage().fullScreenWidth(), 1024);

    const long drawn = runtime().screen().framesDrawn();
    runFrames(3);
    EXPECT_EQ(runtime().screen().framesDrawn(), drawn);
    stage().setSkipUnchangedFrames(false);
    runFrames(3);
    EXPECT_EQ(runtime().screen().framesDrawn(), drawn + 3);
}

TEST_F(RealWindow, RestsWhileAStillScreenWaitsForADelayedCall) {
    const auto call = runtime().frameClock().delayCall(nullptr, 1.1);
    int frames = 0;
    for (; !call->isComplete(); ++frames)
        runFrames();
    // At 60 frames a second the 1.1 seconds would take about 66 frames, so the loop must sleep
    // longer between them.
    EXPECT_LT(frames, 20);
}

TEST(NoDisplay, TheGameSaysSoAndFails) {
    const Variable unset[]{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "none"}, {"SDL_VIDEODRIVER", nullptr}};
    const TemporaryFolder data;
    const CapturedLog log;
    const char* arguments[]{"larkmont", "--data-dir", data.path.c_str()};
    // If the game did start, the callback would end it at once rather than leave the test running.
    EXPECT_EQ(runProgram(3, arguments, [] { runtime().application().exit(); }), EXIT_FAILURE);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Cannot open")));
}

} // namespace
