/*
 * Checks the version of a zip archive, parses its description and decodes the pictures of the
 * atlases that the description picks for the screen. The pictures are gathered first and decoded
 * in one call, then handed back to their atlases by position.
 */
#include "devkit/assets/reels/library/LibraryArchive.h"

#include "platform/io/Zip.h"

namespace devkit {
namespace {

constexpr auto descriptionEntry = "library.json";
constexpr auto versionEntry = "version";
constexpr std::string_view supportedVersion = "2";

void requireEntry(const ZipArchive& zip, const std::string& entry) {
    if (!zip.contains(entry))
        throw Error("Animation library: the archive lacks \"{}\"", entry);
}

void checkVersion(const ZipArchive& zip) {
    // A missing version passes here and is reported by read() later, so that an archive without a
    // description is told of that first.
    if (!zip.contains(versionEntry))
        return;
    const Bytes version = zip.read(versionEntry);
    if (asText(version) != supportedVersion)
        throw Error("Animation library: the archive has version \"{}\", not \"{}\"", asText(version), supportedVersion);
}

} // namespace

LibraryArchive LibraryArchive::read(ByteView bytes, double contentScaleFactor) {
    const ZipArchive zip(bytes, "animation library");
    checkVersion(zip);
    requireEntry(zip, descriptionEntry);
    requireEntry(zip, versionEntry);

    LibraryArchive archive{LibraryDescription::read(parseJson(asFileText(zip.read(descriptionEntry))))};
    std::vector<EncodedPicture> files;
    // atlasesFor returns copies, so moving from them leaves the groups in the description whole.
    for (AtlasDescription& atlas : archive.description.atlasesFor(contentScaleFactor)) {
        requireEntry(zip, atlas.file);
        if (archive.description.compressedTextures)
            throw Error("Animation library: \"{}\" is a compressed atlas, which is not supported", atlas.file);
        // The file name must be copied here before the next line moves the atlas away.
        files.push_back({zip.read(atlas.file), atlas.file});
        archive.atlases.push_back({std::move(atlas)});
    }
    auto atlas = archive.atlases.begin();
    // Relies on one bitmap for each file, in the same order: files and archive.atlases grew in
    // step in the loop above.
    for (Bitmap& picture : decodeBitmaps(files, ChannelOrder::Bgra))
        (atlas++)->picture = std::move(picture);
    return archive;
}

} // namespace devkit
