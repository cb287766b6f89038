/*
 * Puts the preloader's screen on a stage, with its pictures either present or missing, and watches
 * the ASSETS_LOADED message and the turning circle. open() has to come first in each test, since
 * it creates the screen and attaches the inbox.
 */
#include "content/preloader/WendrickPreloaderUI.h"
#include "framework/factory/AppFactory.h"
#include "support/Inbox.h"
#include "support/StageTest.h"

namespace {

using namespace content;
using namespace support;

class LoadingScreen : public StageTest {
protected:
    void open(const std::string& baseAssetsPath) {
        registerContentClasses(ClassRegistry::instance());
        const auto factory = make<AppFactory>();
        factory->mapToValue<std::string>(baseAssetsPath, "baseAssetsPath");
        screen = factory->getInstance<WendrickPreloaderUI>();
        // Listening starts before the frames run, so a message sent while the pictures load is not
        // lost.
        inbox.listen(*screen, {PreloaderUIMessage::ASSETS_LOADED});
        stage().root().addChild(screen->assets());
        runFrames(5);
    }

    Ref<IPreloaderUI> screen;
    Inbox inbox;
};

TEST_F(LoadingScreen, ItsCircleTurnsOnlyWhileItShows) {
    open("./");
    EXPECT_THAT(inbox.take(), ElementsAre("ASSETS_LOADED"));
    const auto circle = cast<Sprite>(screen->assets())->getChildAt(1);

    const double before = circle->rotation();
    screen->hide();
    runFrames(10);
    screen->show();
    runFrames(3);
    // Three visible frames give 0.3, or 0.1 each. If the ten hidden frames counted, the difference
    // would be 1.3.
    EXPECT_NEAR(circle->rotation() - before, 0.3, 1e-9);
}

TEST_F(LoadingScreen, WithoutItsPicturesTheStartStillGoesOn) {
    // No pictures can be found here, yet the message must arrive, and hiding and showing must work
    // without them.
    open("./nowhere/");
    screen->hide();
    screen->show();
    EXPECT_THAT(inbox.take(), ElementsAre("ASSETS_LOADED"));
}

} // namespace
