/*
 * Drives clips, buttons and scrolling panes through simulated touches, keys and elapsed time, then
 * compares positions and messages. Clips are placed against a 1920 by 1080 stage. Button cases
 * read an inbox that records messages in order, while pane cases measure how far the first tile
 * has moved from the window's top. Animated moves need a wait before the final position can be
 * read.
 */
#include "devkit/ui/containers/ScrollableTilePaneUI.h"
#include "devkit/ui/containers/UIContainer.h"
#include "devkit/ui/controls/ButtonUI.h"
#include "support/Inbox.h"
#include "support/StageTest.h"

namespace {

using namespace devkit;
using namespace support;
using enum UIMessage;

using Clips = StageTest;

TEST_F(Clips, FollowTheEdgesOfTheScreen) {
    const auto corner = clipOf(show<Quad>(300, 100));
    corner->setHAlign(HAlign::RIGHT).setVAlign(VAlign::BOTTOM).setPaddingRight(20);
    // The right padding counts from the stage edge: 1920 - 20 - 300 = 1600, and 1080 - 100 = 980.
    EXPECT_EQ(corner->assets()->bounds(), (Rectangle{1600, 980, 300, 100}));
    ScenixStageUtils::setBottomOffset(140);
    // The bottom offset moves a clip that is already placed: 980 - 140 = 840.
    EXPECT_EQ(corner->y(), 840);

    const auto band = clipOf(show<Quad>(500, 10));
    band->setHAlign(HAlign::LEFT).setPaddingLeft(20).setPaddingRight(30).setPaddingTop(5).setPaddingBottom(5);
    // Opposite paddings both narrow the clip and shift it: the width is 1920 - 20 - 30 = 1870 and
    // x is 20 - 30 = -10. Vertically 5 - 5 leaves y at 0, and the height stays 10.
    EXPECT_EQ(band->assets()->bounds(), (Rectangle{-10, 0, 1870, 10}));
}

TEST_F(Clips, AreDisposedWithTheScreenThatHoldsThem) {
    const auto screen = make<Sprite>();
    const auto art = make<Quad>(10, 10);
    screen->addChild(art);
    const auto outer = clipOf(screen);
    const auto inner = clipOf(art);
    stage().root().addChild(screen);

    // Only the outer sprite is removed; the clip nested in it has to be disposed along with it.
    screen->removeFromParent();
    EXPECT_TRUE(outer->isDisposed());
    EXPECT_TRUE(inner->isDisposed());
    EXPECT_TRUE(art->isDisposed());
}

TEST_F(Clips, AConstantSizeContainerFitsTheDesignIntoAnyScreen) {
    const auto container = make<ConstantSizeUIContainer>();
    container->constantSize = box(Rectangle{0, 0, 1920, 1080});
    container->addChild(make<Quad>(1920, 1080));
    stage().root().setX(-240);
    stage().root().addChild(container);

    runtime().nativeStage().setWindowSize(1440, 1080);
    runFrames();
    // The scale is the smaller ratio, 1440 / 1920 = 0.75, which gives 1440 by 810 and a margin of
    // (1080 - 810) / 2 = 135 above. The left edge is 0 although the root stands at -240, so the
    // container makes up for its parent's position.
    EXPECT_EQ(container->globalBounds(), (Rectangle{0, 135, 1440, 810}));
}

TEST_F(Clips, AContainerThatDoesNotScaleKeepsItsPhysicalSizeInTheMiddle) {
    const auto container = make<UIContainer>();
    container->addChild(make<Quad>(960, 480));
    container->setNoScale(true);
    stage().root().setScale(2);
    stage().root().setX(-240);
    stage().root().addChild(container);

    const double inch = runtime().nativeStage().screenDpi();
    const Rectangle shown = container->globalBounds();
    // 960 units come out as two inches, so 480 units make one inch. The root's scale of 2 must not
    // show in the result.
    EXPECT_NEAR(shown.width, 2 * inch, 1e-6);
    EXPECT_NEAR((shown.center() - Point{960, 540}).length(), 0, 1e-6);
}

class Buttons : public StageTest {
protected:
    /// It covers 100..300 by 100..200.
    Ref<ButtonUI> addButton(Inbox& listener) {
        const auto art = show<Quad>(100, 50);
        art->setPosition(100, 100);
        art->setScale(2);
        const auto made = make<ButtonUI>();
        made->setAssets(art);
        listener.listen(*made, {TOUCH_DOWN, TOUCH_UP, TOUCH_STATIONARY, CLICK});
        return made;
    }

    // Declared before the button, because the button's initializer passes it to addButton and
    // members are built in order of declaration.
    Inbox inbox;
    Ref<ButtonUI> button = addButton(inbox);
    const Point middle{200, 150};
};

TEST_F(Buttons, ATapClicksAndTheButtonGrowsAboutItsMiddleMeanwhile) {
    press(middle);
    // The art already has a scale of 2, and the press multiplies it by 1.3 rather than setting it:
    // 2 * 1.3 = 2.6.
    EXPECT_NEAR(button->assets()->scale(), 2.6, 1e-9);
    EXPECT_NEAR((button->assets()->bounds().center() - middle).length(), 0, 1e-9);
    release();
    wait(0.2);
    EXPECT_THAT(inbox.take(), ElementsAre("TOUCH_DOWN", "TOUCH_UP", "CLICK"));
    EXPECT_EQ(button->assets()->bounds(), (Rectangle{100, 100, 200, 100}));
}

TEST_F(Buttons, ATouchThatLeavesNeverClicks) {
    press(middle);
    // x = 600 is outside 100..300. Leaving sends TOUCH_UP at once, and coming back before the
    // release does not revive the press.
    moveTo({600, 150});
    EXPECT_THAT(inbox.take(), ElementsAre("TOUCH_DOWN", "TOUCH_UP"));
    moveTo(middle);
    release();
    EXPECT_THAT(inbox.take(), IsEmpty());
}

TEST_F(Buttons, OnlyATouchHeldStillIsStationary) {
    button->setDispatchStationary(true, 0.2);
    press(middle);
    // The hold lasts five times the 0.2 s delay, yet the message is expected once.
    wait(1);
    release();
    EXPECT_THAT(inbox.take(), ElementsAre("TOUCH_DOWN", "TOUCH_STATIONARY", "TOUCH_UP", "CLICK"));

    press(middle);
    wait(0.05);
    // The finger moves 5 units after 0.05 s, still on the button but before the 0.2 s are up. That
    // rules the message out for the rest of this press.
    moveTo(middle + Point{5, 0});
    wait(1);
    release();
    EXPECT_THAT(inbox.take(), Not(Contains("TOUCH_STATIONARY")));
}

TEST_F(Buttons, OneCanBeDisposedAndDroppedInAnyOfItsOwnMessages) {
    for (const UIMessage fatal : {TOUCH_DOWN, TOUCH_UP, CLICK}) {
        const std::weak_ptr<ButtonUI> memory = button;
        // The exchange empties the fixture's reference before dispose runs, so the button can lose
        // its last owner while it is still sending the message. The weak pointer then shows that
        // nothing else keeps it alive.
        button->addMessageListener(fatal, MessageListener::unowned([this] { std::exchange(button, {})->dispose(); }));
        tap(middle);
        wait(0.2);
        // The fatal message has to be the last one heard: a button disposed in TOUCH_DOWN sends no
        // TOUCH_UP or CLICK afterwards.
        EXPECT_EQ(inbox.take().back(), Enum(fatal).name());
        EXPECT_TRUE(memory.expired());
        EXPECT_EQ(stage().root().numChildren(), 0);
        button = addButton(inbox);
    }
}

TEST_F(Buttons, TheBackKeyClicksTheVisibleButtonOfHighestPriority) {
    for (const auto kind : {PlatformKind::Desktop, PlatformKind::Android}) {
        auto options = testOptions();
        options.platform = kind;
        restart(options);
        Inbox popupInbox;
        // Each platform gets a fresh start, so both buttons are made after the restart.
        button = addButton(inbox);
        const auto popup = addButton(popupInbox);
        // Being disabled here does not keep the back key away: this button still clicks once the
        // popup is hidden.
        button->bindBackKey(0).setEnabled(false);
        popup->bindBackKey(100);

        pressKey(keys::ESCAPE);
        EXPECT_THAT(popupInbox.take(), ElementsAre("CLICK"));
        EXPECT_THAT(inbox.take(), IsEmpty());

        popup->setVisible(false);
        pressKey(keys::ESCAPE);
        EXPECT_THAT(inbox.take(), ElementsAre("CLICK"));
        // A key that a button has taken must not also end the application.
        EXPECT_FALSE(runtime().application().exitCode());
    }
}

/// Its window covers 100..300 by 100..400, and its tiles are 100 high.
class Panes : public StageTest {
protected:
    void fill(int count, const TilePaneConfig& config = {}) {
        const auto window = show<Quad>(200, 300);
        window->setPosition(100, 100);
        pane = make<ScrollableTilePaneUI>(config);
        pane->setAssets(window);
        for (int index = 0; index < count; ++index) {
            const auto tile = tiles.emplace_back(make<ButtonUI>(false, false));
            tile->setAssets(make<Quad>(200, 100, 0xFF0000));
            tile->addMessageListener(CLICK, MessageListener::unowned([this, index] {
                                         // The choice is recorded only while the pane is at rest,
                                         // which keeps a drag released over a tile from choosing
                                         // it.
                                         if (!pane->isScrolling())
                                             chosen.push_back(index);
                                     }));
            pane->addItem(tile->assets());
        }
    }

    // Measures the scroll from the window's top at 100, so 0 is the start and a negative value
    // means later tiles have come up. It needs at least one tile, and the first must still be in
    // the pane.
    double offset() const { return tiles.front()->assets()->globalBounds().y - 100; }

    Ref<ScrollableTilePaneUI> pane;
    std::vector<Ref<ButtonUI>> tiles;
    std::vector<int> chosen;
};

TEST_F(Panes, ADragScrollsWithoutChoosingAndATapChooses) {
    fill(10);
    // The window ends at 400: a tile shows at 390, while the tiles that go on below are cut off at
    // 410.
    EXPECT_THAT(pixelAt(200, 390), isColor(0xFF0000));
    EXPECT_THAT(pixelAt(200, 410), Not(isColor(0xFF0000)));

    drag({200, 380}, {200, 180});
    wait(0.4);
    EXPECT_NEAR(offset(), -200, 1e-6);
    tap({200, 150});
    tap({200, 450});
    // With the offset at -200, the tap at 150 falls 250 into the column, which is tile 2. The tap
    // at 450 is below the window and chooses nothing.
    EXPECT_THAT(chosen, ElementsAre(2));

    drag({500, 380}, {200, 180});
    EXPECT_NEAR(offset(), -200, 1e-6) << "that drag began outside";
}

TEST_F(Panes, ARowScrollsSidewaysOnly) {
    fill(3, {.horizontalGap = 10, .type = TilePaneType::HORIZONTAL});
    const auto last = tiles.back()->assets();
    // Two tiles of 200 and two gaps of 10 come before it.
    EXPECT_EQ(last->position(), (Point{420, 0}));

    drag({280, 120}, {130, 180});
    wait(0.4);
    // Only the sideways part of the drag counts: 100 + 420 - 150 = 370. The 60 units downward are
    // ignored.
    EXPECT_NEAR(last->globalBounds().x, 370, 1e-6);
    pane->scrollToItem(2, true);
    EXPECT_EQ(last->globalBounds(), (Rectangle{100, 100, 200, 100}));
}

TEST_F(Panes, TilesThatFitResistAndSnapBack) {
    fill(3);
    press({200, 150});
    moveTo({200, 350});
    // Three tiles fill the 300 of the window exactly, so there is nowhere to scroll and a pull of
    // 200 moves them by only a fifth.
    EXPECT_NEAR(offset(), 40, 1e-6);
    release();
    wait(0.4);
    EXPECT_EQ(offset(), 0);
}

TEST_F(Panes, ScrollingStopsAtTheEnds) {
    fill(10);
    pane->scrollToMin();
    pane->fixPosition(true);
    // Ten tiles take 1000, less the window's 300. fixPosition(true) puts them there without a
    // wait, while the way back to 0 is given 0.4 s.
    EXPECT_EQ(offset(), -700);
    pane->scrollToMax();
    wait(0.4);
    EXPECT_EQ(offset(), 0);

    // The rows depend on one another. Item 2 is already in view, so nothing moves; item 5 is not
    // and gets centred: its middle at 550 less half the window, 150, is 400. Index -1 leaves the
    // pane where it was. Item 9 would be centred at 800 but is held at the end, 700.
    for (const auto& [index, expected] : {std::pair{2, 0}, {5, -400}, {-1, -400}, {9, -700}, {0, 0}}) {
        pane->scrollToItem(index, true);
        EXPECT_EQ(offset(), expected) << index;
    }
}

TEST_F(Panes, ShowingATileDuringADragDoesNotKeepTheTilesFromSnappingBack) {
    fill(10);
    for (const bool fast : {true, false}) {
        press({200, 150});
        moveTo({200, 250});
        // The call comes in mid-drag, once as a jump and once animated. The drag then pulls
        // further past the start, and the release must still bring the tiles back to 0.
        pane->scrollToItem(0, fast);
        moveTo({200, 350});
        release();
        wait(0.4);
        EXPECT_EQ(offset(), 0) << fast;
    }
}

TEST_F(Panes, TilesCloseUpAndGoWithThePane) {
    fill(2, {.constrainTileSize = 95, .verticalGap = 5});
    const auto wide = make<Quad>(1, 1);
    const auto last = make<Quad>(1, 1);
    pane->addItem(wide, 1.2).addItem(last);
    // The plain tiles advance by 95 each, with no further 5 for the gap, and the wide one by 95 *
    // 1.2 = 114: 95 + 95 + 114 = 304.
    EXPECT_EQ(last->y(), 304);
    pane->removeItem(tiles[1]->assets());
    // The last tile moves into the place at 95 + 95 that the wide one held.
    EXPECT_EQ(last->y(), 190);

    pane->assets()->removeFromParent();
    EXPECT_TRUE(tiles[0]->isDisposed());
    EXPECT_EQ(stage().root().numChildren(), 0);
}

} // namespace
