/*
 * Checks the display tree: how bounds and sizes follow transformations, in which order objects
 * hear that they join or leave the stage, and which changes call for a new frame. Objects made by
 * named() record their arrivals and departures in one shared list, so a test can compare the whole
 * order. Several cases change the tree from within a listener or try to give it an impossible
 * shape.
 */
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "support/StageTest.h"

namespace {

using namespace platform;
using namespace support;

// Adds up the four differences, so all fields together have to stay within 1e-6.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << formatText("which is {} {} {}x{}", arg.x, arg.y, arg.width, arg.height);
    return std::abs(arg.x - expected.x) + std::abs(arg.y - expected.y) + std::abs(arg.width - expected.width) +
               std::abs(arg.height - expected.height) <
           1e-6;
}

class DisplayList : public StageTest {
protected:
    template <class T = Sprite, class... Arguments>
    Ref<T> named(const std::string& name, Arguments... arguments) {
        const auto object = make<T>(arguments...);
        object->setName(name);
        for (const auto type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
            // Records "+name" on arrival and "-name" on departure, with " detached" added if the
            // stage is already out of reach. The listener holds a plain pointer to the object,
            // since a counted reference held by the object's own listener would keep it alive.
            object->addEventListener(type,
                                     {object.get(), [this, type, self = object.get()] {
                                          const char* sign = type.name == Event::ADDED_TO_STAGE.name ? "+" : "-";
                                          heard.push_back(sign + self->name() + (self->stage() ? "" : " detached"));
                                      }});
        }
        return object;
    }

    std::vector<std::string> heard;
};

TEST_F(DisplayList, BoundsFollowPivotScaleAndRotationIntoAnySpace) {
    const auto shelf = show<Sprite>();
    const auto book = make<Quad>(100, 40);
    const auto lamp = show<Sprite>();
    shelf->addChild(book);
    shelf->setPosition(1000, 500);
    shelf->setScale(2);
    book->setPivot(50, 20);
    book->setRotation(toRadians(90));
    lamp->setPosition(900, 0);

    // The pivot is the quad's centre, so 100x40 turned by 90 degrees is 40x100 around the origin.
    EXPECT_THAT(book->bounds(), IsAbout(Rectangle{-20, -50, 40, 100}));
    // The shelf doubles this and moves it to (1000, 500): x = 1000 - 2 * 20 = 960 and y = 500 - 2
    // * 50 = 400. In the lamp's space x is 900 less.
    EXPECT_THAT(book->globalBounds(), IsAbout(Rectangle{960, 400, 80, 200}));
    EXPECT_THAT(book->getBounds(*lamp), IsAbout(Rectangle{60, 400, 80, 200}));
    // A sprite without a parent shares no root with the book, so there is no path between their
    // spaces.
    EXPECT_THAT(errorOf([&] { book->getBounds(*make<Sprite>()); }), HasSubstr("not connected"));

    book->setRotation(0);
    // Skewing both axes by the same angle amounts to a rotation by it, so the first bounds have to
    // come back.
    book->setSkewX(toRadians(90));
    book->setSkewY(toRadians(90));
    EXPECT_THAT(book->bounds(), IsAbout(Rectangle{-20, -50, 40, 100}));
}

TEST_F(DisplayList, ASizeScalesByContentThatMayBeHiddenOrMasked) {
    const auto panel = show<Sprite>();
    panel->setScale(3);
    panel->setWidth(500);
    EXPECT_EQ(panel->scaleX(), 3) << "there is no content to scale";

    const auto hidden = make<Quad>(200, 100);
    hidden->setVisible(false);
    panel->addChild(hidden);
    panel->setMask(make<Quad>(10, 10));
    panel->setWidth(500);
    panel->setHeight(50);
    // The size is divided by that of the unscaled content, 500 / 200 and 50 / 100. A mask that
    // counted would make the width 10, and the scale 50.
    EXPECT_EQ(panel->scaleX(), 2.5);
    EXPECT_EQ(panel->scaleY(), 0.5);
}

TEST_F(DisplayList, AGearTurnedInStepsReadsHalfATurnAsPositive) {
    const auto gear = make<Sprite>();
    std::vector<long> readings;
    // Ten full turns, enough for rounding errors to add up. Angles past a half turn read as
    // negative, 240 as -120, while the half turn itself has to read 180 and not flip to -180.
    for (int turn = 0; turn < 60; ++turn) {
        gear->setRotation(gear->rotation() + toRadians(60));
        readings.push_back(std::lround(toDegrees(gear->rotation())));
    }
    EXPECT_THAT(std::vector(readings.end() - 6, readings.end()), ElementsAre(60, 120, 180, -120, -60, 0));
}

TEST_F(DisplayList, ParentsHearOfTheStageBeforeTheirChildrenAndWhileAttached) {
    const auto panel = named("panel");
    panel->addChild(named("button"));
    stage().root().addChild(panel);
    // Adding a child again to the parent it already has makes no events, so one "+panel" is
    // expected.
    stage().root().addChild(panel);
    panel->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("+panel", "+button", "-panel", "-button"));
}

TEST_F(DisplayList, AListenerMayRemoveAndDisposeWhatIsLeaving) {
    const auto screen = named("screen");
    const auto panel = named("panel");
    const auto label = named("label");
    panel->addChild(named("button"));
    screen->addChild(panel);
    screen->addChild(label);
    // Runs while the screen's departure is still being announced, and takes the panel out of the
    // list being walked. The button below it and the label after it must still be told, and no one
    // twice.
    panel->addEventListener(Event::REMOVED_FROM_STAGE, {panel.get(), [&] { panel->removeFromParent(true); }});
    stage().root().addChild(screen);
    // Drops the arrivals, so that the list below holds departures alone.
    heard.clear();

    screen->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("-screen", "-panel", "-button", "-label"));
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_THAT(screen->children().items(), ElementsAre(label));
}

TEST_F(DisplayList, AContainerCannotBePutInsideItself) {
    const auto outer = show<Sprite>();
    const auto inner = make<Sprite>();
    outer->addChild(inner);
    EXPECT_THAT(errorOf([&] { inner->addChild(outer); }), HasSubstr("cannot be added"));
    // The refusal has to come before the outer sprite is taken from its old parent, or it would be
    // off the stage now.
    EXPECT_TRUE(outer->stage());
}

TEST_F(DisplayList, OnlyChangesThatCanBeSeenAskForAFrame) {
    const auto lobby = show<Sprite>();
    const auto spinner = make<Quad>(10, 10);
    const auto mask = make<Quad>(10, 10);
    const auto video = show<Image>(make<Texture>(plainBitmap(2, 2, 0)));
    lobby->addChild(spinner);
    lobby->setMask(mask);
    // Marks the stage as drawn, makes the change and tells whether it asked for a new frame. The
    // changes stay in force, so the order of the checks matters.
    const auto redraws = [&](const std::function<void()>& change) {
        stage().markDrawn();
        change();
        return stage().hasChanged();
    };

    EXPECT_TRUE(redraws([&] { spinner->setRotation(1); }));
    EXPECT_FALSE(redraws([&] { spinner->setRotation(1); }));
    // A mask is not shown itself, but moving it changes what is seen of the lobby.
    EXPECT_TRUE(redraws([&] { mask->setX(5); }));
    // The image stays as it is; the change has to reach the stage from its texture.
    EXPECT_TRUE(redraws([&] { video->texture()->update(plainBitmap(2, 2, 1)); }));
    EXPECT_TRUE(redraws([&] { lobby->setVisible(false); }));
    // The spinner does turn, but below a lobby that the line before has hidden.
    EXPECT_FALSE(redraws([&] { spinner->setRotation(2); }));
    EXPECT_TRUE(redraws([&] { video->removeFromParent(); }));
}

} // namespace
