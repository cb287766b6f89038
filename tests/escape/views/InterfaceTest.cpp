/*
 * Plays short levels by script and checks what surrounds the scene: the tooltip, the hint button
 * with its popup, walkthroughs, the star popup and hint videos. A test sets its options and
 * configuration first, since startLevel brings the game up with them, then alternates commands
 * given to run with stretches of waiting, and finally asks the models, the visible layers or
 * single pixels. The state of a level carries over from one command to the next within a test, so
 * the steps cannot be reordered freely.
 */
#include "escape/models/level/ILevelModel.h"
#include "escape/models/pause/PauseModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/user/IUserModel.h"
#include "escape/views/Reach.h"
#include "game/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/MediaFiles.h"

#include <fstream>

namespace escape {
namespace {

using namespace support;

class Interface : public GameTest {
protected:
    Interface() { useAssets("escape/views/pantry"); }

    // Takes the first layer of that name and needs one to exist; where absence is a valid answer,
    // ask shows() instead.
    Ref<DisplayObject> layer(std::string_view name) const { return layersNamed(name).at(0); }
    bool shows(std::string_view name) const { return !layersNamed(name).empty(); }
    bool paused() const { return find<IPauseModel>()->paused(); }
    bool hasKey() const { return find<ILevelModel>()->getItemById("key")->collected(); }
    bool walkthroughPlays() const { return find<IScenarioPlayerModel>()->playing(); }

    // Looks at the button after each step of 60 to the second, so two seconds give 120 samples and
    // a short dip is not missed. The minimum starts at 1, so a button that never dims yields
    // exactly 1, which lets the tests compare with EXPECT_EQ. The button has to stay on screen
    // throughout, because it is looked up again each time.
    double dimmestHintButtonWithin(double seconds) {
        double dimmest = 1;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            runFrames();
            dimmest = std::min(dimmest, layer("hintBtn")->alpha());
        }
        return dimmest;
    }
};

TEST_F(Interface, TheTooltipAnswersTapsAndChangesAndThenFades) {
    startLevel("level_0");
    // The order matters, as each action builds on the state before it: the chest gives its second
    // answer only after the unlock, and the lamp only after its state is set.
    const std::pair<const char*, const char*> answers[] = {
        {"tap item chest", "It is locked."},
        {"do item_unlock id:chest", "The lock gave way."},
        {"tap item chest", "An open chest."},
        {"tap item lamp", "A lamp."},
        {"do item_state_set itemId:lamp stateId:1\ntap item lamp", "It is lit."},
        {"tap item key", "I took the key."},
    };
    for (const auto& [action, text] : answers) {
        run(action);
        wait(0.1);
        EXPECT_TRUE(seesText(text)) << action;
    }
    // The last text has already stood for 0.1 s, so it is still expected at 3.3 s and must be gone
    // by 4.1 s.
    run("wait 3.2\nexpect text I took the key.\nwait 0.8\nexpect no text I took the key.");
}

TEST_F(Interface, TheTooltipStandsClearOfTheThingsInTheViewInAWindowOfAnyShape) {
    startLevel("level_0");
    // Measured anew on each call, because both a new text and a resize move the backing, and
    // converted to window coordinates to be comparable with the item's point.
    const auto backing = [&] { return stage().stageToWindow().apply(layer("backing")->getBounds(stage())); };
    // Read before the sack is disabled; the first comparison still needs to know where it stood.
    const Point sack = *reach::itemPoint("sack");
    run("do item_disable id:sack\nwait 0.5\ntap item lamp\nwait 0.6\nexpect text A lamp.");
    EXPECT_LT(backing().x, sack.x) << "with nothing in its way the text keeps to its corner";

    run("wait 4\ndo item_enable id:sack");
    for (const char* window : {"1920x1080", "2400x1080", "1280x720", "1024x768"}) {
        run(formatText("resize {}\nwait 0.5", window));
        const Point sackInWindow = *reach::itemPoint("sack");
        // A text about the sack itself and one about another item must both begin to the right of
        // the sack and end inside the viewport.
        for (const char* tap : {"tap item sack\nwait 0.6\nexpect text too heavy", "tap item lamp\nwait 0.6"}) {
            run(tap);
            EXPECT_GT(backing().x, sackInWindow.x) << tap << " in " << window;
            EXPECT_LE(backing().right(), stage().viewport().right()) << window;
        }
        // Longer than a tooltip lasts, so the next window is measured with a fresh text.
        run("wait 4");
    }
}

TEST_F(Interface, AThingTriedWhereItHasNoPartSaysSoUnlessTheItemSaysWhatItWants) {
    startLevel("level_0");
    // With the key in hand the lamp answers with the refusal in place of its own text. The failed
    // try also ends the selection: the next tap on the lamp gets the ordinary answer, and the key
    // must be tapped again before the chest.
    run("tap item key\nwait 3.5\ntap inventory key\ntap item lamp\nwait 0.1\nexpect text I cannot use that here.");
    EXPECT_FALSE(seesText("A lamp."));
    run("wait 3.5\ntap item lamp\nwait 0.1\nexpect text A lamp.");
    run("tap inventory key\ntap item chest\nwait 0.1\nexpect text It is locked.");
}

TEST_F(Interface, ARecordingKeepsTheTooltipToItself) {
    startLevel("level_0");
    // Ten seconds outlast an ordinary tooltip, so the recording notice must neither fade nor give
    // way to the chest's answer.
    run("do scenario_record_start\ntap item chest\nwait 10\nexpect text Recording...\n"
        "do scenario_record_stop\nwait 0.1\nexpect no text Recording...");
}

TEST_F(Interface, TheHintButtonNeedsAHintAndTheBackKeyClosesItsPopupBeforeItPauses) {
    startLevel("level_0");
    run("tap layer hintBtn\nkey escape");
    EXPECT_FALSE(shows("actionBtn"));
    EXPECT_FALSE(paused());

    // Once the key is taken there is no hint left to sell, the button goes, and the back key has
    // no popup to close, so it pauses.
    run("tap item key");
    EXPECT_FALSE(shows("hintBtn"));
    run("key escape");
    EXPECT_TRUE(paused());
}

TEST_F(Interface, TheHintButtonTakesTouchesOnlyOnTheButtonAndItsPurseAtEverySize) {
    startLevel("level_0");
    for (const char* window : {"1920x1080", "1280x720", "2400x1080", "1024x768", "1080x1920"}) {
        run(formatText("resize {}\nwait 0.5", window));
        // Under the coin count, below the purse's edge and its shadow: the empty corner of the button's box.
        const auto amount = layer("amountLabel");
        const Rectangle around = amount->globalBounds();
        // Half a label's height below the count, at its right edge: a label 40 high that ends at y
        // 100 is tapped at y 120. The point is turned into window coordinates because the stage is
        // scaled differently in each window.
        tap(amount->stage()->stageToWindow().apply(Point{around.right(), around.bottom() + around.height / 2}));
        wait(0.5);
        EXPECT_FALSE(shows("actionBtn")) << window;
        run("tap layer hintBtn");
        EXPECT_TRUE(shows("actionBtn")) << window;
        run("key escape\nwait 0.5");
    }
}

TEST_F(Interface, TheHintButtonBlinksForIdlenessOrWithACountdownForNewCoins) {
    startLevel("level_0");
    // With the countdown for coins running, a minute of idleness alone must not start the
    // blinking; the purse that reads ∞ does.
    wait(61);
    EXPECT_EQ(dimmestHintButtonWithin(2), 1);
    run("do coins_set_amount amount:1000000\nexpect text ∞");
    EXPECT_NEAR(dimmestHintButtonWithin(2), 0.5, 0.02);

    configure("modelFactory", "int$addCoinsInterval", 0);
    launchGame();
    startLevel("level_0");
    // Two adjoining stretches bracket the start of the blinking: not in the first 55 s of the
    // level, but before 63 s. Opening the popup then stops it.
    EXPECT_EQ(dimmestHintButtonWithin(55), 1);
    EXPECT_NEAR(dimmestHintButtonWithin(8), 0.5, 0.02);
    run("tap layer hintBtn");
    EXPECT_EQ(dimmestHintButtonWithin(2), 1);
}

TEST_F(Interface, AnIdlePlayerIsToldOfHintsOnlyOnce) {
    configure("modelFactory", "int$firstTimerHintDelay", 5000);
    startLevel("level_0");
    run("wait for text Stuck?\ntap item chest\nwait 0.1\nexpect text It is locked.\n"
        "tap layer bg\nexpect no text Stuck?");
    // The advice was given in the game before, so it must be remembered across the launch for
    // these ten seconds to stay quiet.
    launchGame();
    startLevel("level_0");
    run("wait 10\nexpect no text Stuck?");
}

TEST_F(Interface, AWalkthroughMarksEachStepForItsDurationAndEndsWithItsAlert) {
    startLevel("level_0");
    run("do scenario_playback_start id:tour\nwait for text First the lamp.");
    EXPECT_FALSE(touchPointOfLayer("pauseBtn"));
    // Counted from the first text, the key is still untaken at 4.3 s and taken by 4.7 s; the alert
    // is absent at 5.3 s and present by 5.7 s.
    wait(4.3);
    EXPECT_FALSE(hasKey());
    wait(0.4);
    EXPECT_TRUE(hasKey());
    run("wait 0.6\nexpect no text That is all.\nwait 0.4\nexpect text That is all.\ntap layer okBtn");
    EXPECT_FALSE(walkthroughPlays());
    EXPECT_TRUE(touchPointOfLayer("pauseBtn"));
}

TEST_F(Interface, TheBackKeyStopsAWalkthroughWithoutPausing) {
    startLevel("level_0");
    // Eight seconds are more than the whole tour takes, so a walkthrough that went on unseen would
    // have taken the key and shown its alert by then.
    run("do scenario_playback_start id:tour\nwait for text First the lamp.\nkey escape\n"
        "expect no text First the lamp.\nwait 8\nexpect no text That is all.");
    EXPECT_FALSE(walkthroughPlays());
    EXPECT_FALSE(hasKey());
    EXPECT_FALSE(paused());
}

TEST_F(Interface, EachStarLightsOneMoreSlotOnceInAWindowOfAnyShape) {
    options.window = {1800, 720};
    startLevel("level_0");
    // The second tap on the same star must not bring the popup back, which is why continue_btn is
    // expected to be absent.
    run("tap item star_1\ntap layer continue_btn\ntap item star_1");
    EXPECT_FALSE(shows("continue_btn"));

    run("tap item star_2\nexpect text Second star\nexpect text On the shelf.");
    const auto isLit = [&](const char* slot) {
        const Point middle = layer(slot)->globalBounds().center();
        // Comparing the whole colour with 0x800000 in effect tests the red part: 0xFFCC00 counts
        // as lit, 0x204060 does not.
        return pixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y)) > 0x800000;
    };
    EXPECT_TRUE(isLit("star_0") && isLit("star_1"));
    EXPECT_FALSE(isLit("star_2"));
    const auto slots = layer("star_container");
    EXPECT_NEAR(slots->globalBounds().center().x, slots->parent()->globalBounds().center().x, 1);
    run("tap layer continue_btn\nexpect no text Second star");
}

TEST_F(Interface, WithoutACountdownOrAdvertisementsTheShopApologises) {
    configure("modelFactory", "int$addCoinsInterval", 0);
    configure("modelFactory", "int$userModelInitialCoins", 0);
    configure("modelFactory", "Boolean$adsEnabled", false);
    startLevel("level_0");
    run("tap layer hintBtn\nexpect text Get coins\ntap layer actionBtn\ntap layer showVideoBtn\n"
        "expect text There are no videos\nexpect no text Watch a video");
}

// Serves a real video file for the key's hint from a local server and points the game's static
// address at it before a level starts.
class VideoHint : public Interface {
protected:
    VideoHint() {
        const auto file = dataFolder.path / "key.mp4";
        makeVideo(file);
        std::ifstream stream(file, std::ios::binary);
        // The pair of iterators becomes a string with the whole file; the stream is binary so that
        // no byte is altered on the way.
        server.serve(address, {std::istreambuf_iterator<char>(stream), {}});
        configure("modelFactory", "String$engineStaticBaseURL", server.url());
    }

    void buy() { run("tap layer hintBtn\ntap layer actionBtn"); }
    // Gives the video up to 3 s to appear and allows a tolerance of 24, since video compression
    // shifts colours a little.
    bool awaitVideoAt(int x, int y) {
        return waitUntil([&] { return testing::Value(pixelAt(x, y), isColor(0xFF0000, 24)); }, 3);
    }

    const std::string address = "/static/videoHints/key.mp4";
    LoopbackServer server;
};

TEST_F(VideoHint, FillsTheScreenIsPaidOnceAndReturnsToTheLevel) {
    startLevel("level_0");
    for (int viewing = 0; viewing < 2; ++viewing) {
        buy();
        // A point close to the bottom right corner shows that the picture covers the screen and
        // not just its middle.
        ASSERT_TRUE(awaitVideoAt(1900, 1060));
        EXPECT_FALSE(shows("pauseBtn"));
        run("wait for layer hintBtn\nwait for item key");
    }
    // The list holds each request, so one viewing that fetched the file twice would fail here too.
    EXPECT_THAT(server.requestedPaths(), ElementsAre(address, address));
    EXPECT_EQ(find<IUserModel>()->coins(), 2);
}

TEST_F(VideoHint, EndsAtTheBackKeyAtALostConnectionAndWhenItIsMissing) {
    options.platform = PlatformKind::Ios;
    server.stall(address);
    startLevel("level_0");
    buy();
    run("wait 1\nkey escape\nwait for layer hintBtn");
    EXPECT_FALSE(paused());

    buy();
    run("wait 1\nservice network offline\nwait for layer hintBtn");
    run("tap layer hintBtn\nexpect text Connect to the Internet");
    EXPECT_FALSE(touchPointOfLayer("actionBtn"));

    // Replaces the stalled answer that served both purchases above, so this attempt ends by an
    // error from the server and not by an interruption.
    server.serve(address, "", 404);
    run("service network online\nwait for layer actionBtn\ntap layer actionBtn\nwait 1\nwait for layer hintBtn");
}

TEST_F(VideoHint, OnAndroidPlaysInTheSystemsPlayerOnceAndLeavesTheLevelPlayable) {
    options.platform = PlatformKind::Android;
    startLevel("level_0");
    buy();
    ASSERT_TRUE(awaitVideoAt(960, 540));
    // Taking the key and leaving for the lobby show that the level still responds after the
    // system's player has closed.
    run("wait for item key\ntap item key\nexpect inventory key\ndo level_exit\nwait lobby\nwait 1");
    EXPECT_THAT(server.requestedPaths(), ElementsAre(address));
}

} // namespace
} // namespace escape
