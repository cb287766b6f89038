/*
 * Keeps a platform running for a test, gathers the errors that nothing caught, and converts
 * between packed colours and bitmap bytes. Each restart attaches the error listener to the new
 * runtime; the destructor expects that no gathered error is left.
 */
#include "support/StageTest.h"

namespace support {

using namespace platform;

namespace {

// Index 0 is red, 1 green and 2 blue: for 0x123456, index 1 shifts by 8 and gives 0x34.
int channelOf(Color color, int index) {
    return static_cast<int>(color >> (16 - 8 * index) & 0xFF);
}

MATCHER_P2(IsNearColor, expected, tolerance, formatText("is {}near #{:06X}", negation ? "not " : "", expected)) {
    *result_listener << formatText("which is #{:06X}", arg);
    return ranges::all_of(std::array{0, 1, 2}, [&](int index) {
        return std::abs(channelOf(arg, index) - channelOf(expected, index)) <= tolerance;
    });
}

} // namespace

Options testOptions() {
    return {.appDir = buildFolder() / "app", .window = {1920, 1080}, .offScreen = true, .seed = 1};
}

Color colorAt(const Bitmap& picture, int x, int y) {
    const std::uint8_t* pixel = picture.at(x, y);
    return static_cast<Color>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

Bitmap plainBitmap(int width, int height, Color color, int alpha) {
    Bitmap bitmap(width, height);
    for (std::size_t byte = 0; byte < bitmap.pixels.size(); ++byte) {
        const int index = static_cast<int>(byte % Bitmap::bytesPerPixel);
        // Colour bytes are premultiplied and rounded down: a channel of 200 at alpha 128 is stored
        // as 100.
        bitmap.pixels[byte] = static_cast<std::uint8_t>(index == 3 ? alpha : channelOf(color, index) * alpha / 255);
    }
    return bitmap;
}

testing::Matcher<Color> isColor(Color expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

StageTest::StageTest(Options options) {
    restart(std::move(options));
}

StageTest::~StageTest() {
    // Ending the runtime first lets errors reported during its shutdown count as well.
    runtime_.reset();
    EXPECT_THAT(uncaughtErrors_, IsEmpty());
}

void StageTest::restart(Options options) {
    if (options.dataDir.empty())
        options.dataDir = dataFolder.path;
    // emplace destroys the old runtime before it constructs the next, so two never share the data
    // folder.
    runtime_.emplace(std::move(options));
    runtime_->loaderInfo().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR,
                                            Callback<UncaughtErrorEvent&>::unowned([this](UncaughtErrorEvent& event) {
                                                uncaughtErrors_.push_back(event.message);
                                            }));
}

} // namespace support
