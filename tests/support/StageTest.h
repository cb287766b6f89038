/// The fixture of tests that need a running platform: time that they control, real touches and real pixels.
#pragma once

#include "drive/core/Robot.h"
#include "support/Prelude.h"

namespace support {

/// Off screen, 1920x1080, with a fixed seed, the built app/ and a data folder that is the test's own.
platform::Options testOptions();

/// The colour of one pixel, as 0xRRGGBB.
platform::Color colorAt(const platform::Bitmap& picture, int x, int y);

/// A picture of one colour, given as straight (not premultiplied) 0xRRGGBB and an alpha of 0 to 255.
platform::Bitmap plainBitmap(int width, int height, platform::Color color, int alpha = 255);

/// `EXPECT_THAT(pixelAt(10, 10), isColor(0xFF0000))`: each channel may be off by `tolerance`.
testing::Matcher<platform::Color> isColor(platform::Color expected, int tolerance = 3);

/// A test is a Robot: it calls `wait(0.3)`, `tap({100, 50})` or `pressKey(keys::ESCAPE)`. An error that goes uncaught
/// fails it, unless the test takes the error.
class StageTest : public testing::Test, public drive::Robot {
protected:
    explicit StageTest(platform::Options options = testOptions());
    ~StageTest() override;

    /// Ends the runtime and starts another on the same data folder, unless the options name one.
    void restart(platform::Options options = testOptions());

    platform::GpuStage& stage() { return platform::runtime().stage(); }

    /// Makes a display object and adds it to the stage's root.
    template <class T, class... Arguments>
    base::Ref<T> show(Arguments&&... arguments) {
        auto object = base::make<T>(std::forward<Arguments>(arguments)...);
        stage().root().addChild(object);
        return object;
    }

    /// Draws a frame for each call; for many pixels take one screenshot().
    platform::Color pixelAt(int x, int y) { return colorAt(screenshot(), x, y); }

    std::vector<std::string> takeUncaughtErrors() { return std::exchange(uncaughtErrors_, {}); }

    const TemporaryFolder dataFolder;

private:
    std::vector<std::string> uncaughtErrors_;
    std::optional<platform::Runtime> runtime_;
};

} // namespace support
