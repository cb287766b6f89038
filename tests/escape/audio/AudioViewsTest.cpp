/*
 * Plays through the lobby and a level and checks which sounds run, how loud and from where.
 * Channels are picked out by file name, their volumes and positions are read directly, and the
 * mixed samples tell whether anything can be heard at all. Muted loops stay on as channels of
 * volume 0, so a list of volumes tells silence from absence.
 */
#include "game/GameTest.h"
#include "platform/audio/Audio.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioViews : public support::GameTest {
protected:
    AudioViews() { useAssets("escape/audio/belfry"); }

    static std::vector<Ref<SoundChannel>> channelsOf(const std::string& id) {
        auto channels = runtime().audio().channels();
        // The slash makes the whole file name count, so an id does not match a longer name that
        // merely ends with it.
        std::erase_if(channels, [&](const auto& channel) { return !channel->address().ends_with("/" + id + ".mp3"); });
        return channels;
    }

    static std::vector<double> volumesOf(const std::string& id) {
        std::vector<double> volumes;
        for (const auto& channel : channelsOf(id))
            volumes.push_back(channel->volume());
        return volumes;
    }

    // Position is in milliseconds. With no such channel, at(0) throws instead of reading past the
    // end.
    static double positionOf(const std::string& id) { return channelsOf(id).at(0)->position(); }

    /// The highest sample that reaches the speakers in the next half second.
    int peak() {
        int highest = 0;
        // Thirty frames make half a second, and sounds play on meanwhile, so a position read
        // before this call is out of date after it.
        for (int frame = 0; frame < 30; ++frame) {
            runFrames();
            for (const int sample : runtime().audio().lastMix().samples)
                highest = std::max(highest, std::abs(sample));
        }
        return highest;
    }

    void switchInPauseMenu(const std::string& button) {
        run("do pause_toggle \n tap layer " + button + "\n tap layer continueBtn \n wait 0.5");
    }
};

TEST_F(AudioViews, TheThemeWaitsWhereItWasWhileTheMusicIsOffOrTheGameIsInTheBackground) {
    startGame();
    wait(3);
    for (const auto& [away, back] :
         {std::pair{"tap layer musicBtn", "tap layer musicBtn"}, {"background", "foreground"}}) {
        EXPECT_GT(peak(), 100);
        // Read after peak(), which itself moves the theme on by half a second.
        const double before = positionOf("main");
        run(away);
        wait(2);
        EXPECT_EQ(peak(), 0) << away;
        run(back);
        runFrames(2);
        EXPECT_THAT(volumesOf("main"), ElementsAre(1));
        // The range is 50 ms before to 450 ms after the old position. A theme that had played on
        // through the 2.5 s of silence would be far beyond it.
        EXPECT_NEAR(positionOf("main"), before + 200, 250) << back;
    }
}

TEST_F(AudioViews, ButtonsClickUnlessEffectsAreOffAndTheSwitchesNeverDo) {
    startGame();
    run("tap layer musicBtn \n tap layer localeBtn \n expect no sound click_sound");
    run("tap layer startBtn \n expect sound click_sound \n wait 1 \n tap layer backBtn \n wait 1");
    // The music has been off since the first tap, so the mix holds nothing but the effects, and
    // near silence shows that the button made no click.
    run("tap layer sfxBtn \n tap layer startBtn");
    EXPECT_LE(peak(), 1);
}

TEST_F(AudioViews, ALevelTakesOverTheMusicAndTheLobbyBeginsItsThemeAgain) {
    startLevel("level_0");
    run("expect sound belfry \n expect no sound main \n background \n expect no sound belfry \n foreground");
    EXPECT_THAT(volumesOf("belfry"), ElementsAre(1));
    EXPECT_THAT(volumesOf("main"), IsEmpty());

    run("do level_exit \n wait 0.1");
    // Only about 0.1 s has passed, so a position under 200 ms means the theme began anew rather
    // than resuming.
    EXPECT_LT(positionOf("main"), 200);
    run("background \n foreground \n wait lobby");
    // Going away and back during the change to the lobby must not leave a second theme or any of
    // the level's sounds running.
    EXPECT_EQ(runtime().audio().channels(), channelsOf("main"));
}

TEST_F(AudioViews, SwitchingTheMusicOnInALevelStartsItsThemeAndSparesTheLoops) {
    startGame();
    // The switch is set before a new launch, so the level starts with the music off.
    run("tap layer musicBtn");
    launchGame();
    startLevel("level_0");
    run("expect no sound belfry");
    switchInPauseMenu("musicBtn");
    // The wind is a loop of the effects, so turning the music on neither stops nor replaces it.
    run("expect sound belfry \n expect no sound main \n expect sound wind");
}

TEST_F(AudioViews, LoopsFollowTheViewAndTheEffectsSwitch) {
    startLevel("level_0");
    // From the first view the wind is faint at 0.25 and the drip is at 0, though its channel
    // already exists.
    EXPECT_THAT(volumesOf("wind"), ElementsAre(0.25));
    EXPECT_THAT(volumesOf("drip"), ElementsAre(0));

    run("do view_goto_next \n wait 5 \n do item_collect id:rope");
    EXPECT_THAT(volumesOf("wind"), ElementsAre(1));
    EXPECT_THAT(volumesOf("drip"), ElementsAre(1));
    switchInPauseMenu("sfxBtn");
    // The switch mutes the loop and keeps its channel, which is why one volume of 0 is expected
    // and not an empty list.
    EXPECT_THAT(volumesOf("wind"), ElementsAre(0));
    switchInPauseMenu("sfxBtn");
    EXPECT_THAT(volumesOf("wind"), ElementsAre(1));

    run("do sound_item_play id:leak");
    // The item uses the same file as the running loop and gets a channel of its own. Stopping it
    // by id leaves no drip to be heard, while the wind goes on.
    EXPECT_THAT(volumesOf("drip"), ElementsAre(1, 1));
    run("do sound_item_stop id:leak \n expect no sound drip \n expect sound wind");
}

TEST_F(AudioViews, TheEffectsSwitchSparesALoopThatStartedLast) {
    startLevel("level_0");
    run("do view_goto_next \n wait 5");
    switchInPauseMenu("sfxBtn");
    switchInPauseMenu("sfxBtn");
    EXPECT_THAT(volumesOf("drip"), ElementsAre(1));
    run("expect sound drip \n expect sound wind");
}

TEST_F(AudioViews, EachChangeOfAnItemHasItsSound) {
    // The rows run in order within one level and build on each other: the hatch must be locked,
    // then unlocked, before touching it is silent, and the rope is collected before it is
    // consumed.
    const std::pair<std::string, std::string> changes[] = {
        {"item_interact id:hatch", "common_locked"},
        {"item_unlock id:hatch", "common_unlock"},
        {"item_interact id:hatch", ""},
        {"item_state_change itemId:hatch", "common_door"},
        {"item_state_change itemId:shutter", ""}, // it is on the other view
        {"item_lock id:hatch", "common_unlock"},
        {"item_lock id:shutter", "common_knock"},
        {"item_disable id:hatch", "common_place"},
        {"item_disable id:shutter", "common_paper"},
        {"item_enable id:shutter", "common_place"},
        {"item_collect id:rope", "collect_common"},
        {"item_consume id:rope", "common_cloth"},
        {"sound_item_play id:greeting", "greeting_en"},
    };
    startLevel("level_0");
    for (const auto& [change, sound] : changes) {
        // Clears the music and loops too, so whatever channel exists after the command comes from
        // that change.
        runtime().audio().stopAll();
        run("do " + change);
        EXPECT_EQ(runtime().audio().channels(), channelsOf(sound)) << change;
        EXPECT_EQ(channelsOf(sound).size(), sound.empty() ? 0u : 1u) << change;
    }
    // After the language switch the same id must pick the Russian recording.
    switchInPauseMenu("localeBtn");
    run("do sound_item_play id:greeting \n expect sound greeting_ru");
}

TEST_F(AudioViews, AMissingFileIsReportedByItsAddressAndTheRestPlaysOn) {
    startLevel("level_0");
    EXPECT_THAT([&] { run("do sound_item_play id:unrecorded \n wait 0.2"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Sound not found: ./sounds/unrecorded.mp3")));
    // The error that stopped the script is also on record as uncaught, exactly once, and the other
    // sounds play on.
    EXPECT_EQ(takeUncaughtErrors().size(), 1u);
    EXPECT_GT(peak(), 100);
}

TEST_F(AudioViews, ADamagedFileIsPassedOverWithALineThatNamesIt) {
    // The file exists and starts like an MP3 tag but holds no audio. Unlike a missing file, it
    // costs a log line and raises no error.
    writeAppFile("sounds/greeting_en.mp3", "ID3 and then nothing that sounds");
    startLevel("level_0");
    run("do sound_item_play id:greeting \n wait 0.2");
    EXPECT_TRUE(takeUncaughtErrors().empty());
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("Cannot play ./sounds/greeting_en.mp3")));
}

} // namespace
