/*
 * Makes real pictures and zip archives in a temporary folder, reads them back as bytes and gives
 * them to the decoders. Sound input is checked by pixel values and entry contents; bytes that are
 * cut, altered or too large must end in an error that carries the name passed along with them.
 */
#include "platform/io/Bitmap.h"
#include "platform/io/Files.h"
#include "platform/io/Limits.h"
#include "platform/io/Zip.h"
#include "support/MediaFiles.h"

namespace platform {
namespace {

using namespace base;
using namespace support;
using testing::AllOf;

class Formats : public testing::Test {
protected:
    Bytes picture(const std::string& name, const std::string& colour, int width = 6, int height = 4) {
        makePicture(folder.path / name, colour, width, height);
        return readFile(folder.path / name);
    }

    // The tool runs inside the folder, so the entry is stored under its relative name. Each call
    // replaces packed.zip, but bytes returned earlier stay as they were.
    Bytes zipOf(const std::string& entry, std::string_view content) {
        writeFile(folder.path / entry, content);
        runTool(formatText("cd '{}' && cmake -E tar cf packed.zip --format=zip {}", folder.path.string(), entry));
        return readFile(folder.path / "packed.zip");
    }

    TemporaryFolder folder;
};

TEST_F(Formats, PicturesDecodeToPremultipliedPixelsAndBack) {
    const auto glass = decodeBitmap(picture("glass.png", "0xFF400080"), "glass.png");
    EXPECT_EQ(glass.width, 6);
    EXPECT_EQ(glass.height, 4);
    // Red 0xFF, green 0x40 and alpha 0x80 are stored multiplied by alpha: 255 becomes 128, and 64
    // becomes 64 * 128 / 255 = 32.
    EXPECT_THAT(Bytes(glass.at(5, 3), glass.at(5, 3) + 4), ElementsAre(128, 32, 0, 128));
    EXPECT_EQ(decodeBitmap(encodePng(glass), "again").pixels, glass.pixels);

    const auto wall = decodeBitmap(picture("wall.jpg", "blue"), "wall.jpg");
    // JPEG is lossy, hence the margin of 3; it has no alpha, so each pixel is opaque.
    EXPECT_NEAR(wall.at(5, 3)[0], 0, 3);
    EXPECT_NEAR(wall.at(5, 3)[2], 255, 3);
    EXPECT_EQ(wall.at(5, 3)[3], 255);
}

TEST_F(Formats, PicturesForTexturesDecodeBlueFirst) {
    const auto glass = decodeBitmap(picture("glass.png", "0xFF400080"), "glass.png", ChannelOrder::Bgra);
    EXPECT_EQ(glass.order, ChannelOrder::Bgra);
    EXPECT_THAT(Bytes(glass.at(5, 3), glass.at(5, 3) + 4), ElementsAre(0, 32, 128, 128));

    const auto wall = decodeBitmap(picture("wall.jpg", "blue"), "wall.jpg", ChannelOrder::Bgra);
    EXPECT_NEAR(wall.at(5, 3)[0], 255, 3);
    EXPECT_NEAR(wall.at(5, 3)[2], 0, 3);
    EXPECT_EQ(wall.at(5, 3)[3], 255);
}

TEST_F(Formats, ABadPictureIsAnErrorThatNamesIt) {
    const auto cut = [](Bytes bytes) { return Bytes(bytes.begin(), bytes.end() - 30); };
    // The wide and tall pictures are whole files, over the limit by 2 on one side only, so each
    // side has to be checked.
    const std::map<std::string, Bytes> cases{
        {"empty", {}},
        {"another format", picture("a.bmp", "red")},
        {"cut PNG", cut(picture("a.png", "red"))},
        {"cut JPEG", cut(picture("a.jpg", "red", 640, 480))},
        {"wide PNG", picture("b.png", "red", limits::pictureSide + 2, 2)},
        {"tall JPEG", picture("b.jpg", "red", 2, limits::pictureSide + 2)},
    };
    for (const auto& bad : cases)
        EXPECT_THAT(errorOf([&] { decodeBitmap(bad.second, bad.first); }), HasSubstr("Cannot decode " + bad.first));
}

TEST_F(Formats, ZipEntriesAreReadByTheirWholeNames) {
    const auto content = zipOf("art/library.json", "{}");
    const ZipArchive zip(content, "items.zip");
    EXPECT_THAT(zip.entryNames(), ElementsAre("art/library.json"));
    EXPECT_EQ(asText(zip.read("art/library.json")), "{}");
    EXPECT_FALSE(zip.contains("art/Library.json"));
    EXPECT_THAT(errorOf([&] { zip.read("library.json"); }), AllOf(HasSubstr("library.json"), HasSubstr("items.zip")));
}

TEST_F(Formats, ADamagedOrSwollenZipIsAnErrorThatNamesIt) {
    const auto readingError = [](const Bytes& content) {
        return errorOf([&] { ZipArchive(content, "items.zip").read("a"); });
    };
    EXPECT_THAT(readingError({}), HasSubstr("items.zip"));
    EXPECT_THAT(readingError(toBytes("not an archive at all, however long it goes on")), HasSubstr("items.zip"));
    EXPECT_THAT(readingError(zipOf("a", std::string(limits::zipEntry + 1, 'x'))), HasSubstr("too large"));

    auto wrongChecksum = zipOf("a", "content");
    // PK 1 2 opens the entry's record in the zip directory, and its checksum lies 16 bytes in. One
    // flipped bit makes it disagree with the content, which stays intact.
    wrongChecksum[asText(wrongChecksum).find("PK\x01\x02") + 16] ^= 1;
    EXPECT_THAT(readingError(wrongChecksum), HasSubstr("items.zip: it is damaged"));
}

} // namespace
} // namespace platform
