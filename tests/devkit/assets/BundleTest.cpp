/*
 * Loads animation bundles, one baked from source and others packed from a hand-written
 * description, and checks the reels, texts and pictures that come out of them. load() turns
 * success or failure into one string, after which a test takes reels from the bundle, puts them on
 * stage and reads frames, bounds and pixels. Damaged descriptions are made by replacing text in
 * the sound one, so each differs from it in a single respect. The last tests load loose pictures,
 * from the app's folder and from a local server.
 */
#include "devkit/assets/image/ImageLoader.h"
#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/assets/reels/TextSettings.h"
#include "devkit/ui/controls/TwoStateButtonUI.h"
#include "platform/io/Files.h"
#include "support/BakedFixture.h"
#include "support/Inbox.h"
#include "support/LoopbackServer.h"
#include "support/MediaFiles.h"
#include "support/StageTest.h"

#include <fstream>

namespace {

using namespace devkit;
using namespace support;

/// Exported at half size. The finer atlas is not in the archive, and is never wanted.
constexpr std::string_view handWritten = R"({
  "frameRate": 10, "md5": "", "baseScale": 0.5,
  "textureGroups": [
    {"scaleFactor": 2, "atlases": [{"file": "atlas@2x.png", "textures": []}]},
    {"scaleFactor": 1, "atlases": [{"file": "atlas.png", "textures": [
      {"symbol": "tile", "rect": [0, 0, 32, 16], "origin": [4, 2]},
      {"symbol": "chip", "rect": [32, 0, 8, 8], "origin": [0, 0]}]}]}],
  "movies": [
    {"id": "door", "layers": [
      {"name": "leaf", "keyframes": [
        {"index": 0, "duration": 4, "ref": "tile", "loc": [10, 5], "ease": 1},
        {"index": 4, "duration": 2, "ref": "tile", "loc": [50, 5], "label": "open"},
        {"index": 6, "duration": 4, "ref": "chip"}]},
      {"name": "@tf:tf:#40#0xFF8000#Arial#right", "keyframes": [{"index": 0, "duration": 8, "ref": "tile"}]}]},
    {"id": "hall", "layers": [{"name": "door", "keyframes": [{"index": 0, "duration": 1, "ref": "door"}]}]}]
})";

class Bundles : public StageTest {
protected:
    // The whole atlas is red, so a texture cut from it shows as red wherever its rectangle lies.
    Bundles() { makePicture(folder.path / "atlas.png", "red", 64, 64); }

    /// Packed by another program than the baker.
    Bytes archive(std::string_view description = handWritten, std::string_view version = "2",
                  std::string_view entries = "atlas.png version library.json") {
        // Each stream is a temporary that closes its file at the end of the statement, so both
        // files are complete before the tool packs them. The version is written without a line end
        // because "2\n" is refused.
        std::ofstream(folder.path / "library.json") << description;
        std::ofstream(folder.path / "version") << version;
        runTool(formatText("cd '{}' && cmake -E tar cf packed.zip --format=zip {}", folder.path.string(), entries));
        return readFile(folder.path / "packed.zip");
    }

    /// "BUNDLE_LOADED", or the reason why not.
    std::string load(Bytes bytes) {
        std::string failure;
        bundle = make<AnimoReelBundle>();
        inbox.listen(*bundle, {ReelBundleMessage::BUNDLE_LOADED});
        bundle->loadBundle(std::make_shared<const Bytes>(std::move(bytes)),
                           Callback<const std::string&>::unowned([&](const std::string& why) { failure = why; }));
        // Nothing may be announced from within loadBundle() itself; the answer comes in the frames
        // run below, while the failure string that the callback writes to still exists.
        EXPECT_THAT(inbox.take(), IsEmpty());
        runFrames(2);
        // Messages and reason are joined, so a load that announced itself twice, or both succeeded
        // and failed, would not equal "BUNDLE_LOADED".
        return join(inbox.take(), " ") + failure;
    }

    Ref<ILumoReel> showReel(std::string_view id) {
        const auto reel = bundle->getNewReel(id);
        stage().root().addChild(reel->canvas());
        return reel;
    }

    TemporaryFolder folder;
    Ref<IReelBundle> bundle;
    Inbox inbox;
};

TEST_F(Bundles, ABakedBundleIsDrawnAsItsSourceLooks) {
    const BakedFixture baked("devkit/assets/signs");
    ASSERT_EQ(load(readFile(baked.path / "signs.zip")), "BUNDLE_LOADED");
    const auto sign = showReel("sign");
    EXPECT_EQ(sign->canvas()->bounds(), (Rectangle{0, 0, 400, 200}));
    EXPECT_THAT(pixelAt(60, 60), isColor(0xFF0000));
    EXPECT_THAT(pixelAt(24, 24), isColor(0x0000FF));
    EXPECT_THAT(pixelAt(40, 160), isColor(0xFFFF00));
    EXPECT_THAT(pixelAt(250, 60), isColor(0x0000FF));

    const auto button = make<TwoStateButtonUI>(false);
    button->setMovieAssets(sign->reel("lamp"));
    sign->reel("caption")->textField("tf")->setText("I");
    // The bolt is yellow at (40, 160) before it plays and at (340, 160) after its one run, and the
    // place it left shows blue. The lamp is green only while pressed.
    sign->reel("bolt")->play(false);
    press({60, 60});
    wait(1.1);
    EXPECT_THAT(pixelAt(60, 60), isColor(0x00FF00));
    EXPECT_THAT(pixelAt(40, 160), isColor(0x0000FF));
    EXPECT_THAT(pixelAt(340, 160), isColor(0xFFFF00));
    EXPECT_THAT(pixelAt(250, 60), isColor(0xFFFFFF));
    release();
    EXPECT_THAT(pixelAt(60, 60), isColor(0xFF0000));
}

TEST_F(Bundles, KeyframesAreScaledEasedAndSwapped) {
    ASSERT_EQ(load(archive()), "BUNDLE_LOADED");
    // A baseScale of 0.5 doubles all measures: the 32 by 16 tile becomes 64 by 32, and its origin
    // (4, 2) moves it to (-8, -4).
    EXPECT_EQ(bundle->getNewImage("tile")->canvas()->bounds(), (Rectangle{-8, -4, 64, 32}));

    const auto door = showReel("door");
    const auto leaf = door->layer("leaf");
    // In the movie the tile's corner stands at its doubled loc, (20, 10), without the shift by its
    // origin. With that shift it would end at x 76, and the pixel at 80 would not be red.
    EXPECT_EQ(leaf->bounds(), (Rectangle{20, 10, 64, 32}));
    EXPECT_THAT(pixelAt(80, 38), isColor(0xFF0000));
    // Frame 2 is halfway from x 20 to x 100, but an ease of 1 squares the progress: 0.5 * 0.5 =
    // 0.25 of 80 is 20, which gives 40.
    door->zelvarStopFrameNumber(2);
    EXPECT_EQ(leaf->x(), 40);
    EXPECT_EQ(door->zelvarStopFrameLabel("open").currentFrame(), 4);
    EXPECT_EQ(leaf->x(), 100);

    door->zelvarStopFrameNumber(9);
    EXPECT_FALSE(leaf->visible());
    // A layer whose keyframes change symbol has one child for each. This one is found by its
    // symbol, chip, yet carries the layer's name, and leaf is hidden while it shows.
    EXPECT_EQ(door->layer("chip")->name(), "leaf");
    EXPECT_EQ(door->nextFrame().currentFrame(), 0);
    EXPECT_EQ(door->prevFrame().currentFrame(), 9);
}

TEST_F(Bundles, AFlipbookIsItsFirstLayerAlone) {
    // The key is set to false and still makes a flipbook: its presence counts, not its value. The
    // text lies in the second layer, so its absence shows that this layer was dropped.
    const auto flipbook = replaceAll(handWritten, R"("name": "leaf",)", R"("name": "leaf", "flipbook": false,)");
    ASSERT_EQ(load(archive(flipbook)), "BUNDLE_LOADED");
    const auto door = showReel("door");
    EXPECT_EQ(door->numFrames(), 10);
    EXPECT_FALSE(door->getTextFieldByName("tf"));
}

TEST_F(Bundles, AReelPlaysToItsEndOrRoundAndRound) {
    load(archive());
    const auto door = showReel("door");
    inbox.listen(*door, {LumoReelMessage::PLAYBACK_COMPLETE});

    door->play(false);
    // At 10 frames a second, 0.55 seconds lead to frame 5. The label was set at frame 4 and holds
    // until another takes over.
    wait(0.55);
    EXPECT_EQ(door->currentFrame(), 5);
    EXPECT_EQ(door->currentLabel(), "open");
    wait(2);
    EXPECT_EQ(door->currentFrame(), 9);
    EXPECT_EQ(inbox.take().size(), 1);
    EXPECT_FALSE(door->isOnClock());

    door->setLoop(true).zelvarPlayFrameNumber(0);
    // One round of ten frames lasts a second, so two seconds bring two messages.
    wait(2);
    EXPECT_EQ(inbox.take().size(), 2);

    door->stopAt("open");
    wait(2);
    EXPECT_EQ(door->currentFrame(), 4);

    door->play();
    // The reel is disposed of by a listener to its own message, in the middle of playing, and must
    // be off the clock afterwards.
    door->addMessageListener(LumoReelMessage::PLAYBACK_COMPLETE, {door.get(), &ILumoReel::dispose});
    wait(2);
    EXPECT_FALSE(door->isOnClock());
}

TEST_F(Bundles, ATextTakesThePlaceOfItsPlaceholderForGood) {
    load(archive());
    const auto hall = showReel("hall");
    const auto door = hall->reel("door");
    const auto field = door->textField("tf")->textField();
    EXPECT_EQ(field->bounds(), (Rectangle{0, 0, 64, 32}));
    EXPECT_EQ(field->format(), (TextFormat{.size = 40, .color = 0xFF8000, .horizontalAlign = TextAlign::Right}));
    EXPECT_EQ(door->allChildren().front(), field);

    // With an empty text, red at (5, 5) could come only from the placeholder tile, as the leaf
    // begins at x 20 or further right. Playing on must not bring the tile back.
    door->textField("tf")->setText("");
    door->play();
    wait(0.25);
    EXPECT_THAT(pixelAt(5, 5), Not(isColor(0xFF0000)));
}

TEST_F(Bundles, WhatIsMissingIsNamed) {
    load(archive());
    const auto door = bundle->getNewReel("door");
    EXPECT_THAT(errorOf([&] { door->reel("knob"); }), HasSubstr("'door' has no layer 'knob'"));
    EXPECT_THAT(errorOf([&] { door->zelvarStopFrameLabel("ajar"); }), HasSubstr("no label 'ajar'"));
    EXPECT_THAT(errorOf([&] { door->zelvarStopFrameNumber(10); }), HasSubstr("0 to 9"));
    EXPECT_THAT(errorOf([&] { bundle->getNewReel("window"); }), HasSubstr("'window'"));
    EXPECT_THAT(errorOf([&] { bundle->getNewImage("door"); }), HasSubstr("'door' is not an image"));
    bundle->dispose();
    EXPECT_THAT(errorOf([&] { bundle->getNewReel("door"); }), HasSubstr("disposed"));
}

TEST_F(Bundles, MoviesThatMultiplyBeyondTheMemoryAreRefused) {
    List movies;
    for (int depth = 0; depth < 40; ++depth) {
        // Each movie holds the next one twice, so forty short entries multiply to 2 to the power
        // of 40, about 1.1 million million parts. They have to be refused before they are built.
        const Record next{{"index", 0}, {"duration", 1}, {"ref", formatText("mirror{}", depth + 1)}};
        const Record layer{{"name", "glass"}, {"keyframes", List{next}}};
        movies.push_back(Record{{"id", formatText("mirror{}", depth)}, {"layers", List{layer, layer}}});
    }
    const Value library = Record(parseJson(handWritten).record()).set("movies", movies);
    EXPECT_THAT(load(archive(toJson(library))), HasSubstr("too many parts"));
}

TEST_F(Bundles, ADamagedArchiveFailsWithItsReason) {
    // Each row gives a sound piece of the description, its damaged form and a part of the expected
    // reason. Putting hall in place of chip closes a circle, as hall already holds door. Index 3
    // falls inside the keyframe that covers frames 0 to 3, and 2147483647 is the largest 32-bit
    // int, to which no duration can be added.
    const std::array<std::string_view, 3> damages[]{
        {R"("md5": "",)", "", R"(lacks the field "md5")"},
        {R"("frameRate": 10)", R"("frameRate": 0)", "frameRate"},
        {R"("baseScale": 0.5)", R"("baseScale": 0)", "baseScale"},
        {R"("md5")", R"("textureFormat": "atf", "md5")", "compressed"},
        {"[10, 5]", "[10]", "movie 'door'"},
        {"[32, 0, 8, 8]", "[32, 0, 8]", "texture 'chip'"},
        {R"([{"index": 0, "duration": 1, "ref": "door"}])", "[]", "movie 'hall' of library.json has no keyframes"},
        {R"("ref": "chip")", R"("ref": "hall")", "'door' contains itself"},
        {R"("index": 6)", R"("index": 3)", "out of order"},
        {R"("index": 6)", R"("index": 2147483647)", "index"},
        {"atlas.png", "gone.png", "gone.png"},
    };
    for (const auto& [sound, damaged, reason] : damages)
        EXPECT_THAT(load(archive(replaceAll(handWritten, sound, damaged))), HasSubstr(reason));

    EXPECT_THAT(load(archive(handWritten, "2\n")), HasSubstr("version \"2\n\""));
    EXPECT_THAT(load(archive(handWritten, "2", "library.json")), HasSubstr("lacks \"version\""));
    EXPECT_THAT(load(archive(handWritten, "2", "atlas.png")), HasSubstr("lacks \"library.json\""));

    // No failure callback is given this time, so the reason has to turn up among the uncaught
    // errors.
    bundle->loadBundle(std::make_shared<const Bytes>(toBytes("no archive")));
    runFrames(2);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(HasSubstr("animation library")));
}

TEST(TextPlaceholders, CarryTheirSettingsInEitherForm) {
    const auto plain = TextSettings::ofLayer("@tf:tf");
    EXPECT_EQ(plain.format, (TextFormat{.horizontalAlign = TextAlign::Left}));
    EXPECT_EQ(plain.text, "text");

    // The empty setting between the two # signs leaves the size at 0. Settings are split at # and
    // not at colons, so the text a:b stays whole.
    const auto colon = TextSettings::ofLayer("@ti:code:##0xFFFFFD#Bitter#center#bold#a:b#true");
    EXPECT_EQ(colon.name, "code");
    EXPECT_EQ(colon.format, (TextFormat{.font = "Bitter", .size = 0, .color = 0xFFFFFD, .bold = true}));
    EXPECT_EQ(colon.text, "a:b");
    EXPECT_TRUE(colon.autoSize);

    // A null name counts as none, the size 85.7 is cut to 85, and a colour may be a number,
    // 16777215 being 0xFFFFFF, or a string in hexadecimal.
    const auto json = TextSettings::ofLayer(R"(@tf|{"n": null, "s": 85.7, "c": 16777215, "g": ["0x102030", 1, 4, 1]})");
    EXPECT_EQ(json.name, std::nullopt);
    EXPECT_EQ(json.format.size, 85);
    EXPECT_EQ(json.format.color, 0xFFFFFF);
    EXPECT_EQ(json.glow.value().color, 0x102030);
}

TEST_F(Bundles, ALoosePictureAnswersItsLastLoadWhetherItArrivesOrNot) {
    makePicture(folder.path / "blue.png", "blue", 8, 8);
    auto options = testOptions();
    options.appDir = folder.path;
    restart(options);
    const auto loader = make<ImageLoader>();
    stage().root().addChild(loader->image());
    inbox.listen(*loader, {ImageLoaderMessage::COMPLETE, ImageLoaderMessage::FAILED});

    // The second request replaces the first before any frame has run, so one COMPLETE is heard,
    // and it belongs to the blue picture.
    loader->loadImage("atlas.png").loadImage("blue.png");
    runFrames(2);
    EXPECT_THAT(inbox.take(), ElementsAre("COMPLETE"));
    EXPECT_THAT(pixelAt(4, 4), isColor(0x0000FF));

    const CapturedLog log;
    loader->loadImage("gone.png");
    // The old picture goes as soon as a new one is asked for, before it is known that the new one
    // cannot be found.
    EXPECT_EQ(loader->image()->numChildren(), 0);
    runFrames(2);
    EXPECT_THAT(inbox.take(), ElementsAre("FAILED"));
    EXPECT_THAT(log.lines, Contains(HasSubstr("gone.png")));
}

TEST_F(Bundles, APictureFromAServerWithFarMorePixelsThanItsPlaceIsRefusedByName) {
    LoopbackServer server;
    makePicture(folder.path / "huge.png", "blue", 3000, 3000);
    makePicture(folder.path / "fitting.png", "blue", 600, 300);
    for (const char* name : {"huge.png", "fitting.png"})
        server.serve("/" + std::string(name), std::string(asText(readFile(folder.path / name))));
    const auto loader = make<ImageLoader>();
    inbox.listen(*loader, {ImageLoaderMessage::COMPLETE, ImageLoaderMessage::FAILED});
    const auto answer = [&](const std::string& name) {
        // The place has 200 * 100 = 20,000 pixels. The huge picture has 9,000,000, or 450 times as
        // many, and is refused; the fitting one has 180,000, nine times as many, and is accepted.
        loader->loadImage(server.url("/" + name), {200, 100});
        std::vector<std::string> heard;
        // take() empties the inbox, so the condition itself keeps what it took; asking again
        // afterwards would find nothing.
        waitUntil([&] { return !(heard = inbox.take()).empty(); }, 10);
        return heard;
    };
    const CapturedLog log;

    EXPECT_THAT(answer("huge.png"), ElementsAre("FAILED"));
    EXPECT_THAT(log.lines, Contains(AllOf(HasSubstr("huge.png"), HasSubstr("more than its place"))));
    EXPECT_THAT(answer("fitting.png"), ElementsAre("COMPLETE"));
}

} // namespace
