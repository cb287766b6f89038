/*
 * Builds small display trees, draws them and compares chosen pixels with the colours that follow
 * from position, scale, alpha, masks and filters. The stage starts at 400 by 300 and is black
 * where nothing is drawn. The quarters texture shows turning and mirroring, as each corner looks
 * different. expectPixels draws anew each time, so a test can change the tree and check again.
 */
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/input/TouchRouter.h"
#include "platform/window/Screen.h"
#include "support/StageTest.h"

namespace {

using namespace platform;
using namespace support;

constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr Color red = 0xFF0000;
constexpr Color green = 0x00FF00;
constexpr Color blue = 0x0000FF;

/// 100x100: red and green above, blue and nothing below.
Ref<Texture> quarters(double scale = 1) {
    Bitmap bitmap(100, 100);
    for (int y = 0; y < 100; ++y) {
        // x / 50 picks channel 0 on the left and 1 on the right, so (20, 10) is red and (70, 10)
        // green. From y = 50 on channel 2 gives blue, and the loop stops at x = 50, leaving the
        // last quarter transparent.
        for (int x = 0; x < (y < 50 ? 100 : 50); ++x)
            bitmap.at(x, y)[y >= 50 ? 2 : x / 50] = bitmap.at(x, y)[3] = 255;
    }
    // A scale of 0.5 turns these 100 pixels into 200 stage units.
    return make<Texture>(std::move(bitmap), scale);
}

class Drawing : public StageTest {
protected:
    struct Pixel {
        int x, y;
        Color color;
    };

    Drawing() { runtime().screen().resized({400, 300}); }

    /// Of two frames, since the software rasteriser takes its fast path only from the second on.
    void expectPixels(std::initializer_list<Pixel> pixels) {
        for (const Bitmap& picture : {screenshot(), screenshot()}) {
            for (const auto& [x, y, color] : pixels)
                EXPECT_THAT(colorAt(picture, x, y), isColor(color)) << "at " << x << ", " << y;
        }
    }
};

TEST_F(Drawing, AnImageIsTurnedAboutItsPivotInsideAScaledParent) {
    const auto holder = show<Sprite>();
    const auto image = make<Image>(quarters());
    holder->addChild(image);
    holder->setScale(2);
    image->setPivot(50, 50);
    image->setPosition(100, 75);
    image->setRotation(toRadians(90));
    // The pivot lands at (200, 150) and the doubled picture spans 100 to 300 across and 50 to 250
    // down. A quarter turn clockwise takes red to the upper right, green below it and blue to the
    // upper left.
    expectPixels({{250, 100, red}, {250, 200, green}, {150, 100, blue}, {150, 200, black}, {301, 100, black}});
}

TEST_F(Drawing, RegionsAreCutInStageUnitsAndShareOneDrawCall) {
    const auto atlas = quarters(0.5);
    const auto rightHalf = make<Texture>(*atlas, Rectangle{100, 0, 100, 200});
    const auto greenSquare = show<Image>(make<Texture>(*rightHalf, Rectangle{0, 0, 100, 100}));
    const auto blueSquare = show<Image>(make<Texture>(*atlas, Rectangle{0, 100, 100, 100}));
    blueSquare->setX(200);
    blueSquare->setAlpha(0.5);

    EXPECT_EQ(greenSquare->texture()->nativeWidth(), 50);
    expectPixels({{95, 95, green}, {105, 50, black}, {250, 50, 0x000080}});
    EXPECT_EQ(runtime().screen().drawCalls(), 1);
}

TEST_F(Drawing, AlphaMultipliesDownTheTreeAndBlendModeNoneReplaces) {
    show<Quad>(400, 300, white);
    const auto group = show<Sprite>();
    const auto image = make<Image>(quarters());
    group->addChild(image);
    group->setAlpha(0.5);
    image->setAlpha(0.5);
    // The alphas multiply to 0.25, so white keeps 0.75 * 255 = 191, or 0xBF, in green and blue.
    expectPixels({{25, 25, 0xFFBFBF}, {75, 75, white}});

    group->setBlendMode(BlendMode::None);
    // With None the picture overwrites the white: red leaves 0.25 * 255 = 64, or 0x40, and the
    // transparent quarter leaves black.
    expectPixels({{25, 25, 0x400000}, {75, 75, black}});
}

TEST_F(Drawing, AFadingPictureKeepsItsColoursFromCornerToCorner) {
    const auto picture = show<Image>(make<Texture>(plainBitmap(600, 450, 0x80C0FF)));
    picture->setWidth(400);
    picture->setHeight(300);
    picture->setAlpha(0.5);
    expectPixels({{10, 10, 0x406080}, {300, 20, 0x406080}, {200, 150, 0x406080}, {380, 280, 0x406080}});
}

TEST_F(Drawing, APolygonIsFilledExactlyWhereItTakesTouches) {
    const std::vector<Point> horseshoe{{10, 10}, {90, 15}, {85, 90}, {70, 90}, {68, 30}, {30, 35}, {25, 90}, {8, 80}};
    const std::vector<Point> star{{50, 3}, {79, 94}, {3, 37}, {97, 38}, {20, 93}};
    const auto shape = show<Shape>();
    shape->setPosition(0.13, 0.29);
    for (const auto& outline : {horseshoe, star}) {
        shape->clear();
        shape->drawPolygon(outline, red);
        const Bitmap picture = screenshot();
        int filled = 0;
        int disagreements = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool drawn = colorAt(picture, x, y) == red;
                filled += drawn;
                disagreements += drawn != (runtime().touches().targetAt({x + 0.5, y + 0.5}) == shape);
            }
        }
        // Without this, a shape neither drawn nor touchable would pass as full agreement.
        EXPECT_GT(filled, 1500);
        EXPECT_LE(disagreements, 10) << "only a pixel whose centre lies on an edge may differ";
        // The middle is empty for both outlines: it is the opening of the horseshoe, and the
        // star's lines cross so that its centre counts as outside.
        EXPECT_EQ(colorAt(picture, 50, 50), black);
    }
}

TEST_F(Drawing, RectangularMasksNestAndMoveWithTheirObject) {
    const auto outer = show<Sprite>();
    const auto inner = make<Quad>(400, 300, red);
    outer->addChild(inner);
    outer->setPosition(100, 50);
    outer->setMask(make<Quad>(100, 100));
    inner->setMask(make<Quad>(300, 40));
    inner->mask()->setX(20);
    show<Quad>(10, 10, green);

    // The outer mask covers 100 to 200 by 50 to 150, the inner one 120 to 420 by 50 to 90. Red
    // fills the overlap, 120 to 200 by 50 to 90, and the black points lie just outside it.
    expectPixels({{120, 50, red}, {199, 89, red}, {119, 60, black}, {200, 60, black}, {150, 90, black}, {5, 5, green}});
}

TEST_F(Drawing, AnImageMasksByItsShapeFromItsOwnPlaceAndIsNotDrawn) {
    show<Quad>(400, 300, blue);
    const auto lock = show<Sprite>();
    const auto wheels = make<Sprite>();
    const auto wheel = make<Quad>(400, 300, white);
    const auto window = make<Image>(quarters());
    lock->addChild(wheels);
    lock->addChild(window);
    wheels->addChild(wheel);
    wheels->setPosition(30, 30);
    window->setPosition(100, 100);
    wheels->setMask(window);
    // The mask stands at (100, 100) by its own place in lock; the offset of 30 from wheels is not
    // added. Its transparent quarter hides, and its own colours do not show.
    expectPixels({{125, 125, white}, {175, 125, white}, {125, 175, white}, {175, 175, blue}, {95, 125, blue}});

    lock->setMask(make<Quad>(150, 300));
    wheel->setMask(make<Quad>(400, 100));
    expectPixels({{125, 125, white}, {175, 125, blue}, {125, 135, blue}});

    wheel->mask()->setRotation(toRadians(45));
    // The strip now runs diagonally from (30, 30), 100 wide. (110, 140) lies 21 inside its upper
    // edge and (140, 110) lies 21 outside.
    expectPixels({{110, 140, white}, {140, 110, blue}});
}

TEST_F(Drawing, AGlowFadesAwayEvenlyAroundASharpObject) {
    const auto picture = show<Quad>(100, 100, green);
    picture->setPosition(150, 100);
    picture->setFilter(GlowFilter{.color = red, .blur = 10});
    const Bitmap shot = screenshot();

    EXPECT_EQ(colorAt(shot, 150, 100), green);
    // Pixel 140 is centred 9.5 from the edge at 150, where a blur with deviation 10 leaves about
    // 17 percent of red: 0.17 * 255 is near 44, or 0x2C.
    for (const auto& [x, y] : {std::pair{140, 150}, {259, 150}, {200, 90}, {200, 209}})
        EXPECT_THAT(colorAt(shot, x, y), isColor(0x2C0000, 20)) << "one deviation away, at " << x << ", " << y;
    EXPECT_THAT(colorAt(shot, 148, 150), isColor(0x700000, 20));
    EXPECT_THAT(colorAt(shot, 110, 150), isColor(black));
}

TEST_F(Drawing, TexturesSurviveAResizeFollowUpdatesAndEndWithDisposal) {
    const auto video = make<Texture>(plainBitmap(4, 4, red));
    show<Image>(video)->setScale(200);
    expectPixels({{399, 299, red}});

    runtime().screen().resized({640, 480});
    expectPixels({{639, 479, red}});
    video->update(plainBitmap(4, 4, blue));
    expectPixels({{639, 479, blue}});
    video->dispose();
    expectPixels({{639, 479, black}});
}

TEST_F(Drawing, APictureOfAnObjectHoldsItsContentAloneTheRightWayUpAndLeavesTheWindowAsItWas) {
    show<Quad>(400, 300, green);
    const auto holder = show<Sprite>();
    holder->setPosition(300, 200);
    holder->setScale(3);
    holder->addChild(make<Image>(quarters()));
    expectPixels({{10, 10, green}, {310, 210, red}});

    // The matrix halves the 100 units to 50 pixels, with the boundary between quarters at 25. The
    // holder's own position and scale of 3 must not count.
    const Bitmap picture = runtime().screen().picture(*holder, Matrix{.a = 0.5, .d = 0.5}, {60, 40});
    ASSERT_EQ(picture.width, 60);
    EXPECT_THAT(colorAt(picture, 10, 10), isColor(red)) << "from its own origin, not from where it stands";
    EXPECT_THAT(colorAt(picture, 35, 10), isColor(green));
    EXPECT_THAT(colorAt(picture, 10, 35), isColor(blue)) << "top first";
    EXPECT_THAT(colorAt(picture, 35, 35), isColor(black));
    EXPECT_THAT(colorAt(picture, 55, 10), isColor(black)) << "nothing of what lies around it";
    expectPixels({{10, 10, green}, {310, 210, red}});
}

TEST_F(Drawing, TheStatisticsAreShownAboveTheGame) {
    show<Quad>(400, 300, white);
    stage().showStats(2);
    // The panel lets a quarter of the white through: 0.25 * 255 = 64, or 0x40.
    expectPixels({{255, 5, 0x404040}, {265, 5, white}});
    wait(1);
    EXPECT_TRUE(seesText("frames/s: 2 draw calls: 3"));
    stage().hideStats();
    expectPixels({{255, 5, white}});
}

} // namespace
