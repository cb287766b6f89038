/*
 * Plays a generated tone into a loopback output and measures the mix, so that volume, position and
 * timing can be checked without a sound card. Time moves when a test calls pass() or
 * loudnessAfter(), in steps of 10 ms. The case without any device needs real speakers output and
 * therefore runs in a process of its own.
 */
#include "platform/audio/OpenAlAudio.h"
#include "platform/io/Files.h"
#include "platform/io/Loading.h"
#include "support/MediaFiles.h"

namespace platform {
namespace {

using namespace support;

class Sound : public Loading {
protected:
    // The tone lasts half a second, which the positions and frame counts below rely on.
    Sound() { makeTone(app / "tone.mp3", 0.5); }

    void pass(double seconds) {
        settle();
        // Rounding keeps a product that falls just short of a whole number, as 0.29 * 100 does,
        // from losing a frame.
        for (int frame = 0; frame < std::lround(seconds * 100); ++frame)
            audio->advance(0.01);
    }

    /// The peak of the mix after some time, the tone at full volume being 1.
    double loudnessAfter(double seconds) {
        pass(seconds);
        // Looks at the last mix alone, so a gap in an earlier step goes unseen unless each step is
        // measured.
        return *ranges::max_element(audio->lastMix().samples) / 4096.0;
    }

    std::unique_ptr<Audio> audio = openAudio(AudioOutput::Loopback, fetcher);
};

TEST_F(Sound, ChannelsOverlapEachAtItsOwnVolumeUntilStopped) {
    const auto theme = audio->play("tone.mp3");
    const auto effect = audio->play("tone.mp3", {.volume = 0.25});
    // The two tones start together and their peaks add up: 1 + 0.25.
    EXPECT_NEAR(loudnessAfter(0.1), 1.25, 0.08);
    theme->setVolume(0);
    EXPECT_NEAR(loudnessAfter(0.1), 0.25, 0.03);
    theme->setVolume(1);
    effect->stop();
    EXPECT_NEAR(loudnessAfter(0.1), 1, 0.06);
    audio->stopAll();
    EXPECT_NEAR(loudnessAfter(0.05), 0, 0.01);
    // A stopped channel keeps its position: the effect ran for two spans of 100 ms, the theme for
    // three, and the last 50 ms count for neither.
    EXPECT_NEAR(effect->position(), 200, 2);
    EXPECT_NEAR(theme->position(), 300, 2);
}

TEST_F(Sound, ASoundStartsAtItsPositionAndRepeatsFromItsBeginningWithoutAGap) {
    const auto theme = audio->play("tone.mp3", {.startMilliseconds = 300, .repeats = 2});
    EXPECT_NEAR(theme->position(), 300, 1);
    // From 300 ms, 200 ms are left of the first pass, and two repeats add 1000 ms: 120 frames in
    // all. After 118 of them the last repeat stands at 1180 - 200 - 500 = 480 ms.
    for (int frame = 0; frame < 118; ++frame)
        ASSERT_GT(loudnessAfter(0.01), 0.8) << "at frame " << frame;
    EXPECT_NEAR(theme->position(), 480, 2);
    EXPECT_NEAR(loudnessAfter(0.06), 0, 0.01);
    EXPECT_THAT(audio->channels(), IsEmpty());
}

TEST_F(Sound, ASoundStoppedWhileItLoadsNeverStarts) {
    audio->play("tone.mp3")->stop();
    EXPECT_NEAR(loudnessAfter(0.1), 0, 0.01);
}

TEST(NoSoundCard, TheGameSaysSoAndRunsSilent) {
    // OpenAL chooses its drivers once for each process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openSpeakers = [] {
        // Has to be set before OpenAL is first used in this process.
        setenv("ALSOFT_DRIVERS", "none", 1);
        const CapturedLog log;
        Tasks tasks;
        Fetcher fetcher(tasks, ".");
        openAudio(AudioOutput::Speakers, fetcher)->advance(0.1);
        // EXPECT_EXIT matches what the child writes to its error stream, so the captured log is
        // copied there.
        std::cerr << join(log.lines, "\n");
        std::_Exit(0);
    };
    EXPECT_EXIT(openSpeakers(), testing::ExitedWithCode(0), "No sound device");
}

TEST_F(Sound, AFileThatIsNoMp3FailsByNameAndTheOthersPlayOn) {
    writeFile(app / "damaged.mp3", std::string(5000, 'x'));
    // A playlist in text form that points to the good tone. Were it followed, two tones would
    // sound, with a peak near 2, and the third failure would be missing.
    writeFile(app / "list.mp3", "ffconcat version 1.0\nfile tone.mp3\n");
    std::vector<std::string> failures;
    for (const char* file : {"missing.mp3", "damaged.mp3", "list.mp3", "tone.mp3"})
        audio->play(file, {}, Audio::LoadFailed::unowned([&](const std::string& why) { failures.push_back(why); }));

    EXPECT_NEAR(loudnessAfter(0.1), 1, 0.06);
    EXPECT_THAT(failures, ElementsAre(HasSubstr("missing.mp3"), HasSubstr("damaged.mp3"), HasSubstr("list.mp3")));
}

} // namespace
} // namespace platform
