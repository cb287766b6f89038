/// Bakes sources typed in a test, and reads the results with the game's own decoders.
#pragma once

#include "bake/Baker.h"
#include "base/Json.h"
#include "platform/io/Bitmap.h"
#include "platform/io/Files.h"
#include "platform/io/Zip.h"
#include "support/Prelude.h"

namespace support {

// Packs red into the highest byte and alpha into the lowest, so opaque red reads as 0xFF0000FF.
inline uint32_t rgbaAt(const platform::Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = bitmap.at(x, y);
    return uint32_t(pixel[0]) << 24 | uint32_t(pixel[1]) << 16 | uint32_t(pixel[2]) << 8 | pixel[3];
}

inline platform::Bitmap pictureAt(const std::filesystem::path& file) {
    return platform::decodeBitmap(platform::readFile(file), file.string());
}

/// The record of a list whose `key` is `value`, or none.
inline base::Value entryOf(const base::Value& list, const char* key, const base::Value& value) {
    for (const auto& entry : list.list())
        if (entry[key] == value)
            return entry;
    return {};
}

// Reads a baked bundle's library and its first atlas, then looks things up by name. `rect`
// searches only the first atlas of the first texture group, the picture that `atlas` holds.
struct BakedBundle {
    base::Value library;
    platform::Bitmap atlas;

    explicit BakedBundle(const std::filesystem::path& file) {
        const auto bytes = platform::readFile(file);
        const platform::ZipArchive archive(bytes, file);
        library = base::parseJson(platform::asText(archive.read("library.json")));
        atlas = platform::decodeBitmap(archive.read("atlas0.png"), "atlas");
    }

    base::Value layers(const base::Value& movie) const { return entryOf(library["movies"], "id", movie)["layers"]; }
    base::Value keyframes(const base::Value& movie, const std::string& layer) const {
        return entryOf(layers(movie), "name", layer)["keyframes"];
    }
    base::Value rect(const base::Value& symbol) const {
        return entryOf(library["textureGroups"].at(0)["atlases"].at(0)["textures"], "symbol", symbol)["rect"];
    }
    /// Counted from the symbol's corner.
    uint32_t pixel(const base::Value& symbol, int x, int y) const {
        // The rectangle starts with its left and top in the atlas: with a corner at 10, 20, pixel
        // 3, 4 is read at 13, 24.
        return rgbaAt(atlas, rect(symbol).at(0).toInt() + x, rect(symbol).at(1).toInt() + y);
    }
};

// A temporary folder with sources, results and a cache of its own, so that tests share nothing.
// `folder` is declared first because the two paths are made from it.
struct Workshop {
    TemporaryFolder folder;
    std::filesystem::path assets = folder.path / "assets", app = folder.path / "app";

    // Adds to the sources of earlier calls, replacing those of the same name. An empty list
    // therefore bakes again what is already there.
    bake::Report bake(const bake::Files& sources) const {
        for (const auto& [name, text] : sources)
            bake::writeFile(assets / name, text);
        return bake::bakeAll(assets, app, bake::Cache(folder.path / "cache"));
    }

    // The sources in `ui.bundle` are baked into `ui.zip`. A mistake fails the test but does not
    // stop it here.
    BakedBundle bundleOf(const std::string& svg) const {
        EXPECT_THAT(bake({{"ui.bundle/a.svg", svg}}).mistakes, IsEmpty());
        return BakedBundle(app / "ui.zip");
    }
};

} // namespace support
