#include "drive/core/Driver.h"
#include "platform/audio/Audio.h"
#include "platform/services/BarCodeScanner.h"
#include "support/MediaFiles.h"
#include "support/StageTest.h"

namespace {

using namespace drive;
using namespace support;

class ServiceLines : public StageTest {
protected:
    static std::string outcomeOf(std::string_view script) {
        return errorOf([&] { make<Driver>()->runScript(script); });
    }

    std::string scan() {
        std::string result;
        // Both callbacks write to a local variable by reference, so the answer has to arrive
        // within the frames run below, before this method returns.
        runtime().services().scanner->open(
            Callback<const std::string&>::unowned([&](const std::string& text) { result = text; }),
            Callback<>::unowned([&] { result = "cancelled"; }));
        runFrames();
        return result;
    }
};

TEST_F(ServiceLines, SetAStandInsAnswerWithItsTextOrSayWhatThereIsToChooseFrom) {
    EXPECT_EQ(scan(), "cancelled");
    EXPECT_EQ(outcomeOf("service scanner scan Ward 7"), "no error");
    EXPECT_EQ(scan(), "Ward 7");
    // An unknown state or service fails with a list of the valid ones.
    EXPECT_THAT(outcomeOf("service network slow"), HasSubstr("online, offline"));
    EXPECT_THAT(outcomeOf("service radio ok"), HasSubstr("signin, savedgames"));
}

TEST_F(ServiceLines, HearASoundOnlyWhileItIsAudible) {
    Options options = testOptions();
    options.appDir = dataFolder.path;
    restart(options);
    makeTone(options.appDir / "sounds/bell.mp3", 0.5);

    runtime().audio().play("sounds/bell.mp3", {.volume = 0});
    // Volume 0 means the bell is playing but does not count as heard.
    EXPECT_THAT(outcomeOf("wait 0.1\nexpect sound bell"), HasSubstr("Line 2"));
    runtime().audio().play("sounds/bell.mp3");
    // The tone lasts 0.5 s: it is still heard at 0.4 s and gone at 0.6 s.
    EXPECT_EQ(outcomeOf("wait 0.4\nexpect sound bell\nwait 0.2\nexpect no sound bell"), "no error");
}

} // namespace
