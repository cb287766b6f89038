/*
 * Runs short text scripts against a small stage and compares the outcome, which is either "no
 * error" or a message naming the failing line. A script taps, waits and checks visible texts; the
 * sign's text shows whether a tap reached the button under the poster.
 */
#include "drive/core/Driver.h"
#include "platform/display/Shape.h"
#include "platform/io/Files.h"
#include "platform/io/Tasks.h"
#include "platform/text/TextInput.h"
#include "support/StageTest.h"

#include <thread>

namespace {

using namespace drive;
using namespace support;

/// A button that writes on a sign, with a poster over its middle.
class Script : public StageTest {
protected:
    Script() {
        button->setName("start button");
        button->addEventListener(TouchEvent::TOUCH, {sign.get(), [this] { sign->setText("Door #2 is open"); }});
        // The poster now covers 20..80 of the button's 0..100, leaving a strip of 20 free on
        // either side.
        poster->setX(20);
        sign->setY(200);
    }

    std::string outcomeOf(std::string_view script) {
        return errorOf([&] { driver->runScript(script); });
    }

    Ref<Quad> button = show<Quad>(100, 100, 0xFF0000);
    Ref<Quad> poster = show<Quad>(60, 100);
    Ref<TextField> sign = show<TextField>(300, 50, "Locked");
    Ref<Driver> driver = make<Driver>();
};

TEST_F(Script, TapsALayerWhereItCanBeReachedAndSeesTheResult) {
    const auto shot = dataFolder.path / "shot.png";
    // The plain tap at 50 50 lands on the poster, so the sign stays as it was. Tapping by layer
    // name has to find one of the free strips instead. A comment may follow a command, and both
    // kinds of line ending are accepted.
    EXPECT_EQ(outcomeOf("# a comment\n\n"
                        "tap 50 50\nexpect text Locked # the poster took that one\r\n"
                        "tap layer start button\nexpect text is open\nexpect no text Locked\n"
                        "shot " +
                        shot.string()),
              "no error");
    // Point 10, 10 lies in the strip left of the poster, so the button's red must show there.
    EXPECT_EQ(colorAt(decodeBitmap(readFile(shot), "shot"), 10, 10), 0xFF0000u);
}

TEST_F(Script, NamesTheLineThatFails) {
    // The poster now hides the whole button, which makes it visible to the search but out of a
    // touch's reach.
    poster->setX(0);
    poster->setWidth(100);
    // The scripts share one stage and driver, so the one that quits comes last. After quitting,
    // waiting and checking for the exit still pass, and only the tap fails.
    const std::pair<const char*, const char*> cases[]{
        {"wait 1\ndance", "Line 2: dance: Unknown line"},
        {"tap 5", "Line 1: tap 5: Expected 'tap X Y'"},
        {"wait soon", "Line 1: wait soon: 'soon' is not a number"},
        {"tap layer exit", "Line 1: tap layer exit: No such layer is visible"},
        {"tap layer start button", "Line 1: tap layer start button: No touch can reach that layer"},
        {"expect text open", "Line 1: expect text open: The visible texts are: Locked"},
        {"quit\nwait 1\nexpect exit\ntap 1 1", "Line 4: tap 1 1: The game has exited"},
    };
    for (const auto& [script, failure] : cases)
        EXPECT_EQ(outcomeOf(script), failure);
}

TEST_F(Script, FailsWhenAnErrorGoesUncaught) {
    runtime().frameClock().delayCall({sign.get(), [] { throw Error("The lift is stuck"); }}, 1.5);
    EXPECT_EQ(outcomeOf("wait 1\nwait 1\nwait 1"), "Line 2: wait 1: Uncaught error: The lift is stuck");
    takeUncaughtErrors();
}

TEST_F(Script, CanBeTaughtNewLines) {
    std::string heard;
    driver->addLines({{"tap item", "ID...", [&](Robot&, const Arguments& arguments) { heard = arguments.text(); }}});
    // A # inside a word belongs to the argument, and only the one after a space starts a comment.
    // The double space is kept too.
    driver->runScript("tap item time:12#30  now # noon");
    EXPECT_EQ(heard, "time:12#30  now");
}

TEST_F(Script, VirtualTimeStandsStillForAChainOfLocalLoads) {
    int loaded = 0;
    std::function<void()> load = [&] {
        const auto read = [](StopToken) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return 1;
        };
        // Each load starts the next from its completion callback, and each takes 20 ms of real
        // time. A single frame must therefore wait for the whole chain, not just for the loads
        // pending when it began.
        runtime().tasks().run(Work::Local, read, {sign.get(), [&] { ++loaded < 3 ? load() : void(); }});
    };
    load();
    runFrames(1);
    EXPECT_EQ(loaded, 3);
}

} // namespace
