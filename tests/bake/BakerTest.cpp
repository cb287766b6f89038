/*
 * Runs the whole baker on small sources in temporary folders and checks the files and the report
 * that come out. Most tests start from one shared set with a source of each main kind, then change
 * it, decode its results or compare two bakes. The last test goes the other way and bakes broken
 * sources one at a time, beside one that is right.
 */
#include "bake/Baked.h"
#include "platform/media/SoundDecoder.h"
#include "platform/media/VideoDecoder.h"

#include <cmath>

using namespace support;

namespace {

// Makes seven files: the bundle, the logo, the film and four sounds. The dot gives no file of its
// own but is drawn in both the bundle and the film. The random radii are there to show that even
// they come out alike in each bake.
const bake::Files oneOfEach{
    {"kit/dot.svg", R"(<svg><circle id="dot" r="8" fill="#f00"/></svg>)"},
    {"ui.bundle/a.svg",
     R"svg(<svg movie="m"><use for="i in 1..9" image="i{i}" href="#dot" r="{rand(3,9)}"/></svg>)svg"},
    {"logo.png.svg", R"(<svg viewBox="0 0 20 10"><rect width="5" height="5"/></svg>)"},
    {"film.mp4.svg",
     R"(<svg viewBox="0 0 64 48" sound="knock"><use href="#dot" x="12" y="24" keys="0; 14 x=40"/></svg>)"},
    {"sounds/all.sound", "sound knock room=.3\n wood 200 at=0,.2\n"
                         "sound faint\n sine A4 gain=.01 hold=.9\n"
                         "sound loud\n saw A2+E3+A3 gain=90 hold=.9\n"
                         "theme hum len=2 room=.5\n pad A2 E3 step=1 len=2.5"},
};

platform::Pcm soundOf(const Workshop& shop, const std::string& id) {
    return platform::decodeSound(platform::readFile(shop.app / "sounds" / (id + ".mp3")), platform::Container::Mp3, id);
}

// The mean power against full scale: samples that all stand at 16384, half of it, have a mean of
// 0.25 and give about -6 dB. Silence gives minus infinity.
double decibelsOf(const platform::Pcm& sound) {
    double energy = 0;
    for (const int16_t sample : sound.samples)
        energy += std::pow(sample / 32768.0, 2);
    return 10 * std::log10(energy / double(sound.samples.size()));
}

} // namespace

TEST(Baker, GivesTheSameBytesForTheSameSources) {
    // Each workshop has its own cache, so the second bake cannot simply take over the first one's
    // results.
    const Workshop first, second;
    const auto report = first.bake(oneOfEach);
    second.bake(oneOfEach);
    EXPECT_EQ(report.written.size(), 7);
    for (const auto& name : report.written)
        EXPECT_TRUE(bake::readFile(first.app / name) == bake::readFile(second.app / name)) << name;
}

TEST(Baker, RewritesOnlyWhatAChangeReachesAndRemovesWhatHasNoSource) {
    const Workshop shop;
    shop.bake(oneOfEach);
    // With no source changed, nothing is written.
    EXPECT_THAT(shop.bake({}).written, IsEmpty());
    // A new colour for the dot reaches the two files that draw it, and neither the logo nor the
    // sounds.
    EXPECT_THAT(shop.bake({{"kit/dot.svg", R"(<svg><circle id="dot" r="8" fill="#0f0"/></svg>)"}}).written,
                ElementsAre("film.mp4", "ui.zip"));

    // Cuts each cache file to half its length.
    for (const auto& entry : std::filesystem::directory_iterator(shop.folder.path / "cache"))
        std::filesystem::resize_file(entry, entry.file_size() / 2);
    std::filesystem::remove(shop.assets / "logo.png.svg");
    // The baker removes the logo, whose source is gone, but must leave alone a file that it did
    // not make.
    bake::writeFile(shop.app / "foreign.txt", "kept");
    const auto report = shop.bake({});
    EXPECT_THAT(report.written, IsEmpty()) << "a damaged cache changes nothing";
    EXPECT_THAT(report.mistakes, IsEmpty());
    EXPECT_FALSE(exists(shop.app / "logo.png"));
    EXPECT_TRUE(exists(shop.app / "foreign.txt"));
}

TEST(Baker, LevelsSoundsAndClosesAThemesLoop) {
    const Workshop shop;
    shop.bake(oneOfEach);
    // The two gains, .01 and 90, are 9000 times apart, yet the sounds must come out about equally
    // loud.
    EXPECT_NEAR(decibelsOf(soundOf(shop, "faint")), decibelsOf(soundOf(shop, "loud")), 1.5);
    // Stays clear of 32767, the largest sample there is.
    EXPECT_LT(base::ranges::max(soundOf(shop, "knock").samples), 30000);

    const auto theme = soundOf(shop, "hum");
    // The pad lasts 2.5 seconds, longer than the theme, but the file must be exactly 2 seconds
    // long to repeat in time.
    ASSERT_EQ(theme.frameCount(), 2 * 44100);
    EXPECT_NEAR(decibelsOf(theme), -30, 1);
    int steepest = 0;
    // Samples of the two channels alternate, so the one before in the same channel is two back.
    for (size_t i = 2; i < theme.samples.size(); ++i)
        steepest = std::max(steepest, std::abs(theme.samples[i] - theme.samples[i - 2]));
    // The step from the last frame to the first, where the loop closes, may be no larger than the
    // steepest one inside the theme; a larger one could be heard as a click.
    EXPECT_LE(std::abs(theme.samples[0] - theme.samples.end()[-2]), steepest);
}

TEST(Baker, FilmsAMovieWithItsSound) {
    const Workshop shop;
    shop.bake(oneOfEach);
    const auto file = platform::readFile(shop.app / "film.mp4");
    platform::VideoDecoder video(file, "film");
    // The red dot starts around 12, 24 and is moved by 40, so later it is found at 52, 24. After
    // the film's end there is no frame.
    EXPECT_GT(video.nextFrame(0)->picture.at(12, 24)[0], 200);
    EXPECT_GT(video.nextFrame(0.48)->picture.at(52, 24)[0], 200);
    EXPECT_FALSE(video.nextFrame(0.6));
    // Louder than -40 dB shows that the film's sound track is not silent.
    EXPECT_GT(decibelsOf(platform::decodeSound(file, platform::Container::Mp4, "film")), -40);
}

TEST(Baker, NamesTheFileTheLineAndTheLayerOfAMistakeAndBakesTheRest) {
    // The line break puts the content on the second line of the source, which is the one the
    // expected mistakes name.
    const auto movie = [](const std::string& content) { return "<svg movie='m'>\n" + content + "</svg>"; };
    const std::string box = "<rect image='a' width='5' height='5'/>";
    // Each case is one broken source and a part of the message it must give. Frames count from 0,
    // so a reel of 2 has no frame 2.
    const struct {
        std::string file, text, mistake;
    } cases[]{
        {"ui.bundle/a.svg", movie("<g>"), "a.svg:2: Start-end tags mismatch"},
        {"ui.bundle/a.svg", movie("<use href='#gone'/>"), "a.svg:2: nothing is drawn as '#gone'"},
        {"ui.bundle/a.svg", movie("<g id='me'><use href='#me'/></g>"), "a.svg:2: a drawing contains itself"},
        {"ui.bundle/a.svg", movie("<rect width='{w+1}'/>"), "a.svg:2: {w+1}: nothing is named 'w'"},
        {"ui.bundle/a.svg", movie("<g image='ok'/>"), "a.svg:2: layer 'ok': nothing is drawn"},
        {"ui.bundle/a.svg", movie(box + box), "a.svg:2: layer 'a': there is already such a layer"},
        {"ui.bundle/a.svg", movie("<g reel='r' frames='2'><g frame='2'/></g>"),
         "layer 'r': it has 2 frames but uses frame 2"},
        {"ui.bundle/a.svg", movie("<g keys='0 spin=3'/>"), "a.svg:2: there is no setting 'spin'"},
        {"ui.bundle/a.svg", movie("<g movie='m'/>"), "a.svg:2: movie 'm': the bundle already has a symbol"},
        {"levels/a/config.json", "{", "config.json: [json.exception.parse_error"},
        {"locale/ui/a.txt", "yes | Yes", "a.txt:1: a line reads"},
        {"locale/ui/a.txt", "a | b | c\na | d | e", "a.txt:2: 'a' is already at"},
        {"sounds/a.sound", "sound a\n kazoo 100", "a.sound:2: there is no voice 'kazoo'"},
        {"sounds/a.sound", "sound a", "a.sound:1: the sound is silent"},
    };
    for (const auto& [file, text, mistake] : cases) {
        // A new workshop for each case keeps mistakes from adding up. The correct `data.json` must
        // still be written, and there must be exactly one mistake.
        const auto report = Workshop().bake({{file, text}, {"data.json", "[]"}});
        EXPECT_THAT(report.mistakes, ElementsAre(HasSubstr(mistake)));
        EXPECT_THAT(report.written, ElementsAre("data.json"));
    }
}
