/*
 * Starts a stage from a given configuration and checks how it fits windows of various sizes, then
 * does the same for the loading bar shown before an application. The start helper files what the
 * initializer needs, listens to it and runs frames; heard collects sizes and the word
 * "initialized" in order of arrival. Size changes go through resize, which runs frames so that
 * they take effect, or straight to dispatchResize when a test needs fractions.
 */
#include "framework/factory/AppFactory.h"
#include "framework/preloader/AbstractInternalPreloader.h"
#include "framework/scenixApp/ScenixInitializer.h"
#include "support/StageTest.h"

namespace {

using namespace framework;
using namespace platform;
using namespace support;

// A class of its own, so that a test can tell the root was made from the filed class.
class Backdrop final : public Sprite {};

class StageStart : public StageTest {
protected:
    void start(const ScenixConfigBuilder& settings) {
        registerFrameworkClasses(ClassRegistry::instance());
        ClassRegistry::instance().package("stageStart").add<Backdrop>();
        const auto factory = make<AppFactory>();
        factory->mapToValue<NativeStage>(refTo(&runtime().nativeStage()))
            .mapToValue<Class>(classOf<Backdrop>)
            .mapToValue<ScenixConfig>(settings.build());
        // The stage, root class and settings are filed first, as the initializer is created from
        // this factory.
        initializer = factory->getInstance<IScenixInitializer>();
        for (const Enum type :
             {ScenixInitializerMessage::SCENIX_INITIALIZED, ScenixInitializerMessage::SCENIX_STAGE_RESIZE}) {
            // Attached before any frame runs; otherwise the messages of the start itself would be
            // missed.
            initializer->addMessageListener(
                type, MessageListener::unowned([this](const IMessage& message) {
                    const auto size = message.data().as<ScenixStageResizeVo>();
                    // One handler serves both messages: data of the resize type are noted as a
                    // size, anything else as the initialisation.
                    heard.push_back(size ? formatText("{}x{}", size->width(), size->height()) : "initialized");
                }));
        }
        runFrames();
    }

    void resize(int width, int height) {
        runtime().nativeStage().setWindowSize(width, height);
        runFrames();
    }

    Ref<IScenixInitializer> initializer;
    std::vector<std::string> heard;
};

TEST_F(StageStart, TheRootCoversEveryScreen) {
    start({.stageWidth = 1920, .stageHeight = 1080, .scaleMode = "noBorder", .resizeRoot = true});
    EXPECT_THAT(heard, ElementsAre("1920x1080", "initialized"));
    EXPECT_EQ(stage().root().ownClass(), classOf<Backdrop>);

    struct Case {
        int width, height;
        double scale;
        Point position;
    };
    // The larger of the two ratios wins, and the overflow is split evenly. For 2400x1080 the
    // ratios are 1.25 and 1; the height becomes 1350, and (1080 - 1350) / 2 gives -135.
    for (const auto& [width, height, scale, position] :
         {Case{2400, 1080, 1.25, {0, -135}}, Case{1024, 768, 0.7111111111111111, {-170.66666666666674, 0}},
          Case{1280, 720, 0.6666666666666666, {0, 0}}}) {
        resize(width, height);
        EXPECT_DOUBLE_EQ(stage().root().scale(), scale);
        EXPECT_EQ(stage().root().position(), position);
        EXPECT_EQ(stage().stageWidth(), width);
        EXPECT_EQ(heard.back(), formatText("{}x{}", width, height));
    }

    // Only the fit works in whole pixels.
    stage().dispatchResize(2400.5, 1080.9);
    // The unrounded width would give 2400.5 / 1920, slightly over 1.25, while the viewport and the
    // message keep the fractions.
    EXPECT_DOUBLE_EQ(stage().root().scale(), 1.25);
    EXPECT_EQ(stage().root().position(), (Point{0, -135}));
    EXPECT_EQ(stage().viewport(), (Rectangle{0, 0, 2400.5, 1080.9}));
    EXPECT_EQ(heard.back(), "2400.5x1080.9");
}

TEST_F(StageStart, ShowingAllLeavesBordersThatNeitherDrawNorTakeTouches) {
    start({.stageWidth = 1920, .stageHeight = 1080, .scaleMode = "showAll"});
    resize(2400, 1080);
    const auto wall = show<Quad>(3000, 1080, 0xFF0000);
    // Starts the wall 500 to the left of the stage, so it would cover the border if borders were
    // drawn on.
    wall->setX(-500);

    // The smaller ratio is 1, so the stage stays 1920 wide and the spare 480 becomes a border of
    // 240 on each side.
    EXPECT_EQ(stage().viewport(), (Rectangle{240, 0, 1920, 1080}));
    EXPECT_EQ(stage().stageWidth(), 1920);
    EXPECT_THAT(pixelAt(239, 500), isColor(0x000000));
    EXPECT_THAT(pixelAt(240, 500), isColor(0xFF0000));
    wall->setX(0);
    wall->setWidth(100);
    // The middle of the narrowed wall is at 50 on the stage, plus the border of 240.
    EXPECT_EQ(touchPointOf(*wall), (Point{290, 540}));
}

TEST_F(StageStart, WithoutScalingTheStageFollowsTheScreenUntilDisposed) {
    start({});
    stage().dispatchResize(1000.5, 700);
    EXPECT_EQ(stage().stageWidth(), 1000.5);
    EXPECT_EQ(stage().root().scale(), 1);

    initializer->dispose();
    resize(640, 480);
    // The last size heard is still the one from before the disposal, so the new window size was
    // not reported.
    EXPECT_EQ(heard.back(), "1000.5x700");
    EXPECT_FALSE(stage().isStarted());
}

class Entry final : public AbstractInternalPreloader {
public:
    int starts = 0;

private:
    void appLoaded() override { ++starts; }
};

TEST_F(StageStart, TheLoadingBarGrowsAndMakesWayForTheApplication) {
    resize(800, 600);
    const auto entry = make<Entry>();
    runtime().launch(entry);
    // The second event reports less than the first, and the bar follows the latest: at 50 of 100
    // it is 200 wide.
    for (const double loaded : {100, 50}) {
        ProgressEvent progress(loaded, 100);
        runtime().loaderInfo().dispatchEvent(ProgressEvent::PROGRESS, progress);
    }
    EXPECT_EQ(entry->bounds(), (Rectangle{200, 295, 200, 10}));
    EXPECT_THAT(pixelAt(300, 300), isColor(0xFFFE6E));

    // Frames are needed for the application to take over; by then the bar must be gone and
    // appLoaded called exactly once.
    runFrames();
    EXPECT_EQ(entry->starts, 1);
    EXPECT_EQ(entry->numChildren(), 0);
}

TEST_F(StageStart, AnEntryClassMustSayWhatToStart) {
    runtime().launch(make<AbstractInternalPreloader>());
    runFrames();
    // The base class's own appLoaded raises this error during a frame, so it is collected
    // afterwards instead of being caught around a call.
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("AbstractInternalPreloader#appLoaded: method MUST be overriden!"));
}

} // namespace
