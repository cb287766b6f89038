/// What loading an animation library costs, against the bare decoding and upload of its atlas.
#include "devkit/assets/reels/ReelBundle.h"
#include "platform/io/Files.h"
#include "platform/window/Screen.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <zip.h>

#include <random>

namespace {

using namespace devkit;

// At 2048 by 128 the atlas holds 16 columns of 16 cells, 256 in all, so a cell for each of the 200
// movies fits. Raising the movie count past 256 would put rectangles outside the picture.
constexpr int atlasSide = 2048;
constexpr int cellSide = 128;
constexpr int movieCount = 200;

const auto scratch = std::filesystem::temp_directory_path() / "larkmont-bench";

/// Shading with a little grain, which packs much as the game's art does.
Bytes atlasPng() {
    Bitmap atlas(atlasSide, atlasSide);
    // Left at its default seed, so each call yields the same picture and runs stay comparable.
    std::minstd_rand grain;
    // The fourth byte of each pixel is an opaque alpha. The others ramp from 0 to 127 across a
    // cell, plus a grain of 0 to 3, so the sum peaks at 130 and the cast loses nothing.
    for (size_t byte = 0; byte < atlas.pixels.size(); ++byte)
        atlas.pixels[byte] = static_cast<std::uint8_t>(byte % 4 == 3 ? 255 : byte / 4 % cellSide + grain() % 4);
    return encodePng(atlas);
}

/// Four layers of three keyframes.
Record movie(int number) {
    List layers;
    for (int layer = 0; layer < 4; ++layer) {
        List keyframes;
        for (int key = 0; key < 3; ++key) {
            // Keys start at 0, 10 and 20 and last 10 frames each, so a layer runs for 30 frames
            // without a gap. The modulo keeps references within the atlas: the layers of movie 199
            // show image199, image0, image1 and image2.
            keyframes.push_back(Record{{"index", key * 10},
                                       {"duration", 10},
                                       {"ref", formatText("image{}", (number + layer) % movieCount)},
                                       {"loc", List{key * 12.5, layer * 40}},
                                       {"pivot", List{64, 64}}});
        }
        layers.push_back(Record{{"name", formatText("layer{}", layer)}, {"keyframes", keyframes}});
    }
    return {{"id", formatText("movie{}", number)}, {"layers", layers}};
}

std::string description() {
    constexpr int columns = atlasSide / cellSide;
    List movies;
    List textures;
    for (int number = 0; number < movieCount; ++number) {
        movies.push_back(movie(number));
        // Cells fill row by row: number 17 is in column 1 of row 1, so its rectangle starts at
        // 128, 128.
        const List cell{number % columns * cellSide, number / columns * cellSide, cellSide, cellSide};
        textures.push_back(Record{{"symbol", formatText("image{}", number)}, {"rect", cell}, {"origin", List{0, 0}}});
    }
    const Record atlas{{"file", "atlas0.png"}, {"textures", textures}};
    const Record group{{"scaleFactor", 1}, {"atlases", List{Value(atlas)}}};
    return toJson(Record{{"frameRate", 30}, {"md5", ""}, {"movies", movies}, {"textureGroups", List{Value(group)}}});
}

Ref<const Bytes> archive() {
    // Must stay alive until zip_close(), because zip_source_buffer() keeps a pointer to these
    // bytes and libzip reads them only when it writes the archive.
    const std::pair<std::string, Bytes> entries[]{
        {"version", toBytes("2")}, {"library.json", toBytes(description())}, {"atlas0.png", atlasPng()}};
    std::filesystem::create_directories(scratch);
    const auto file = scratch / "library.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        // PNG data is already compressed, so it is stored as it is, and only the text entries are
        // deflated.
        zip_set_file_compression(zip, index, name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // The archive reaches the disk here, so the file can be read only afterwards.
    zip_close(zip);
    return std::make_shared<const Bytes>(readFile(file));
}

Options smallScreen() {
    return {.dataDir = scratch, .window = {cellSide, cellSide}, .offScreen = true};
}

/// A texture reaches GL when it is first drawn.
void drawOnce(Runtime& game, const Ref<DisplayObject>& object) {
    // glFinish() holds the caller until the upload and the drawing are done, which brings both
    // into the timed pass. Removing the object then leaves the root as it was for the next pass.
    game.stage().root().addChild(object);
    game.screen().draw();
    glFinish();
    object->removeFromParent(true);
}

// The wait comes first, so that the finished work is there for deliver() to hand on. An error it
// reports marks the benchmark as skipped instead of leaving a misleading time.
void awaitWorkers(Runtime& game, benchmark::State& timing) {
    game.tasks().waitForLocalWork();
    game.tasks().deliver([&](const std::exception& error) { timing.SkipWithError(error.what()); });
}

/// On a worker too, as every picture is decoded: a worker's first touch of its memory can cost as much as the decoding.
void bare(benchmark::State& timing) {
    Runtime game(smallScreen());
    const Bytes png = atlasPng();
    // Refers to the PNG without copying it. That holds because each pass waits for its work before
    // the function can return.
    const auto decode = [&](StopToken) { return decodeBitmap(png, "atlas"); };
    const auto draw = [&](Outcome<Bitmap>& atlas) { drawOnce(game, make<Image>(make<Texture>(std::move(*atlas)))); };
    for (auto _ : timing) {
        game.tasks().run(Work::Local, decode, Answer<Bitmap>::unowned(draw));
        awaitWorkers(game, timing);
    }
}

void load(benchmark::State& timing) {
    Runtime game(smallScreen());
    const auto bytes = archive();
    for (auto _ : timing) {
        // Each pass loads into a new bundle and disposes of it at the end, while the archive is
        // built once, outside the timing.
        const auto bundle = make<AnimoReelBundle>();
        bundle->loadBundle(bytes);
        awaitWorkers(game, timing);
        drawOnce(game, bundle->getNewImage("image0")->canvas());
        bundle->dispose();
    }
}

} // namespace

// Real time is needed because the decoding runs on a worker, whose processor time the benchmark's
// own thread would not show. Both benchmarks make 40 passes, so their figures compare directly.
BENCHMARK(bare)->Name("Bundle/bare")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(load)->Name("Bundle/load")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
