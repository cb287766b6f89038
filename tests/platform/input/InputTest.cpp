/*
 * Sends pointer, key and window events into a running stage and checks who receives them. Touch
 * tests cover the choice of the target, bubbling, several fingers and a stopped stage; key tests
 * cover priority and the back key. The rest deals with failing listeners, links and file dialogs.
 * Most listeners write to one shared list, whose order is what gets compared.
 */
#include "platform/display/Shape.h"
#include "platform/input/TouchRouter.h"
#include "platform/io/Files.h"
#include "platform/window/Desktop.h"
#include "support/StageTest.h"

namespace {

using namespace platform;
using namespace support;

class Input : public StageTest {
protected:
    void listen(DisplayObject& object, const std::string& name) {
        // The listener belongs to the object it listens on, so it falls silent when that object is
        // disposed.
        object.addEventListener(TouchEvent::TOUCH,
                                {&object, [this, name](TouchEvent& event) {
                                     // Indexed by the phase's number, so the order has to be that
                                     // of TouchPhase.
                                     const char* phases[]{"began", "moved", "ended"};
                                     heard.push_back(name + " " + phases[static_cast<int>(event.touch.phase)]);
                                 }});
    }

    Ref<DisplayObject> targetAt(double x, double y) { return runtime().touches().targetAt({x, y}); }

    std::vector<std::string> heard;
};

TEST_F(Input, TheTopmostObjectThatTakesTouchesIsHit) {
    const auto wall = show<Quad>(100, 100);
    const auto group = show<Sprite>();
    const auto zone = make<Quad>(100, 100);
    group->addChild(zone);

    // Being fully transparent does not keep an object from being hit, unlike being invisible, as
    // seen below.
    zone->setAlpha(0);
    EXPECT_EQ(targetAt(50, 50), zone);
    EXPECT_EQ(targetAt(100, 50).get(), &stage()) << "the right edge is outside";

    // The mask covers x from 0 to 40: at 30 the zone is still hit, at 50 the touch falls through
    // to the wall.
    group->setMask(make<Quad>(40, 100));
    EXPECT_EQ(targetAt(30, 50), zone);
    EXPECT_EQ(targetAt(50, 50), wall);

    // Switches off the whole group, its child included.
    group->setTouchable(false);
    EXPECT_EQ(targetAt(30, 50), wall);
    wall->setVisible(false);
    EXPECT_EQ(targetAt(30, 50).get(), &stage());

    const auto banner = make<Quad>(100, 100);
    wall->setVisible(true);
    // What lies on the native stage is above everything on the game's stage.
    runtime().nativeStage().addChild(banner);
    EXPECT_EQ(targetAt(30, 50), banner);
}

TEST_F(Input, ATouchStaysWithItsObjectAndBubblesEvenAfterTheObjectIsDisposed) {
    const auto cell = show<Quad>(100, 100);
    listen(*cell, "cell");
    listen(stage(), "stage");

    press({50, 50});
    // Far outside the cell, which still gets the movement because the touch began on it.
    moveTo({500, 500});
    // The cell's own listener is gone from here on, yet the release still bubbles to the stage.
    cell->removeFromParent(true);
    release();
    // No finger is down any more, so this adds nothing to the list.
    moveTo({10, 10});
    EXPECT_THAT(heard, ElementsAre("cell began", "stage began", "cell moved", "stage moved", "stage ended"));
}

TEST_F(Input, FingersAreFollowedApartInTheSpaceAskedFor) {
    const auto pane = show<Quad>(1000, 1000);
    pane->setScale(2);
    std::vector<Point> movements;
    pane->addEventListener(TouchEvent::TOUCH, {pane.get(), [&](TouchEvent& event) {
                                                   if (event.touch.phase == TouchPhase::Moved)
                                                       movements.push_back(event.touch.getMovement(*pane));
                                               }});

    // Movements are measured from the same finger's last position and halved by the pane's scale
    // of 2. Finger 1 goes from 120 to 160, which is 20 in the pane, although finger 2 moved in
    // between.
    send(PointerInput{TouchPhase::Began, {100, 100}, 1});
    send(PointerInput{TouchPhase::Began, {800, 800}, 2});
    send(PointerInput{TouchPhase::Moved, {120, 100}, 1});
    send(PointerInput{TouchPhase::Moved, {800, 700}, 2});
    send(PointerInput{TouchPhase::Moved, {160, 100}, 1});
    EXPECT_THAT(movements, ElementsAre(Point{10, 0}, Point{0, -50}, Point{20, 0}));
}

TEST_F(Input, AStoppedStageFinishesItsTouchesAndBeginsNoMore) {
    listen(stage(), "stage");
    press({5, 5});
    stage().stop();
    release();
    // Both phases of this tap are dropped, while the release before it had a touch to finish.
    tap({5, 5});
    EXPECT_THAT(heard, ElementsAre("stage began", "stage ended"));
}

TEST_F(Input, KeysReachListenersByPriorityUntilOneStopsThem) {
    const auto bind = [&](const std::string& name, int priority, bool stops) {
        runtime().nativeStage().addEventListener(KeyboardEvent::KEY_UP,
                                                 {&stage(),
                                                  [=, this](KeyboardEvent& event) {
                                                      heard.push_back(name);
                                                      if (stops)
                                                          event.stopImmediatePropagation();
                                                  }},
                                                 priority);
    };
    // Higher numbers are served first, and equal ones in the order they were bound: "hint" before
    // "shop". As "shop" stops the event, "pause" with 0 does not hear it.
    bind("pause", 0, false);
    bind("hint", 1, false);
    bind("shop", 1, true);
    bind("alert", 100, false);

    pressKey(keys::ESCAPE);
    EXPECT_THAT(heard, ElementsAre("alert", "hint", "shop"));
}

TEST_F(Input, TheBackKeyLeavesAnAndroidGameUnlessPrevented) {
    Options phone = testOptions();
    phone.platform = PlatformKind::Android;
    restart(phone);
    // Fetched after the restart, which sets up the game anew as an Android one.
    Application& application = runtime().application();
    const auto popup = make<Sprite>();
    // On this platform the escape key arrives as the back key. The listener belongs to the popup,
    // so disposing the popup below lifts the prevention.
    application.addEventListener(KeyboardEvent::KEY_DOWN, {popup.get(), [](KeyboardEvent& event) {
                                                               if (event.keyCode == keys::BACK)
                                                                   event.preventDefault();
                                                           }});

    pressKey(keys::ESCAPE);
    EXPECT_TRUE(application.isActive());
    popup->dispose();
    pressKey(keys::ESCAPE);
    EXPECT_FALSE(application.isActive());
}

TEST_F(Input, TheGameGoesOnAfterAListenerThrowsAndStillExitsWhenClosed) {
    const Callback<Event&> fail{&stage(), [] { throw Error("jammed"); }};
    runtime().application().addEventListener(Application::DEACTIVATE, fail);
    runtime().application().addEventListener(Application::CLOSING, fail);

    send(Activation{false});
    // The game is already inactive, so this announces nothing. That leaves one error from
    // deactivating and one from closing, two in all.
    send(Activation{false});
    EXPECT_FALSE(runtime().application().exitCode());
    send(CloseRequest{});
    // The listener's error on closing must neither hold the exit back nor turn its code into a
    // failure.
    EXPECT_EQ(runtime().application().exitCode(), 0);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("jammed", "jammed"));
}

TEST_F(Input, OnlyWebAndStoreLinksAreOpened) {
    auto& desktop = dynamic_cast<VirtualDesktop&>(runtime().desktop());
    const CapturedLog log;
    // The empty link is passed over without a message, while the two refused ones are logged. An
    // accepted link is handed on unchanged, with its space and semicolon.
    for (const char* link : {"https://example.org/a b;c", "", "file:///etc/passwd", "--help", "market://details?id=x"})
        desktop.openLink(link);
    EXPECT_THAT(desktop.openedLinks, ElementsAre("https://example.org/a b;c", "market://details?id=x"));
    EXPECT_THAT(log.lines, ElementsAre("Cannot open link: file:///etc/passwd", "Cannot open link: --help"));
}

TEST_F(Input, FileDialogsAnswerLaterAndNotAtAllWhenCancelled) {
    auto& desktop = dynamic_cast<VirtualDesktop&>(runtime().desktop());
    const Callback<const std::string&> note{&stage(), [this](const std::string& text) { heard.push_back(text); }};
    // No file has been chosen yet, which stands for a cancelled dialog.
    desktop.askForFile(note);
    desktop.chosenFile = dataFolder.path / "snapshot.json";
    desktop.offerFile("", "{}");
    // The file is written some time after offerFile() returns, and the next request needs it.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(desktop.chosenFile); }));

    desktop.askForFile(note);
    // The answer must not come from within askForFile(). The single entry at the end also shows
    // that the cancelled request got none.
    EXPECT_THAT(heard, IsEmpty());
    waitUntil([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("{}"));
}

} // namespace
