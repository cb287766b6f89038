/*
 * Turns a painted library into zip bytes: a library.json that describes movies and textures, and
 * the atlas pages as PNG files. Description's constructor walks the lone pictures and then the
 * movies, storing equal bitmaps and equal reels once. entries() packs the gathered bitmaps and
 * writes the JSON, and zipped() puts the files into an archive. The library must outlive the
 * Description, which keeps pointers to its bitmaps.
 */
#include "Archive.h"

#include "Atlas.h"
#include "Parallel.h"
#include "Tools.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

/// The side of the picture that is stretched over an area of one colour.
constexpr int swatchSide = 4;

// Rounds to six decimals, so 0.1 + 0.2 is written as 0.3. Adding 0.0 turns a negative zero into a
// plain one, which keeps equal layers equal as text.
Json pair(double first, double second) {
    const auto tidy = [](double value) { return std::round(value * 1e6) / 1e6 + 0.0; };
    return Json::array({tidy(first), tidy(second)});
}

// Packs a text field's settings into the layer's name, as a prefix for input or plain text
// followed by JSON. The keys for automatic size and glow appear only when they are set.
std::string encodedName(const Placeholder& text) {
    Json settings{{"n", text.name},  {"s", text.size},  {"c", fmt::format("0x{:06X}", text.colour)},
                  {"fn", text.font}, {"a", text.align}, {"st", text.bold ? "bold" : "regular"},
                  {"t", text.value}};
    if (text.autoSize)
        settings["au"] = true;
    if (text.glow)
        settings["g"] = Json::array({*text.glow, 1, 2, 1});
    return (text.isInput ? "@ti|" : "@tf|") + settings.dump();
}

/// A symbol, and how to lay it over the area where it was drawn.
struct Shown {
    std::string symbol;
    Point corner;
    double stretchX = 1, stretchY = 1;

    bool operator==(const Shown& other) const {
        return symbol == other.symbol && corner.x == other.corner.x && corner.y == other.corner.y &&
               stretchX == other.stretchX && stretchY == other.stretchY;
    }
};

class Description {
public:
    explicit Description(const Library& library) {
        for (const auto& lone : library.pictures)
            at(fmt::format("{}: picture '{}'", lone.picture->place, lone.id), [&] { addPicture(lone); });
        for (const auto& movie : library.movies) {
            at(movie->place, [&] {
                claim(movie->id);
                // Building the layers may append nested reels to `movies`, so a movie always comes
                // after the reels it refers to.
                const Json layers = layersOf(*movie, movie->origin, movie->id);
                movies.push_back({{"id", movie->id}, {"layers", layers}});
            });
        }
    }

    Files entries() const {
        const Atlas atlas(bitmaps, Atlas::Pages::Small);
        std::vector<std::string> pages(atlas.pages.size());
        // Each task writes only its own element of `pages`, so no lock is needed.
        inParallel(pages.size(), [&](size_t page) { pages[page] = atlas.pages[page].png(); });
        Files files{{"version", "2"}};
        Json atlases = Json::array();
        for (auto& page : pages) {
            const auto name = fmt::format("atlas{}.png", atlases.size());
            atlases.push_back({{"file", name}, {"textures", Json::array()}});
            files[name] = std::move(page);
        }
        for (const auto& [symbol, bitmap, origin] : textures) {
            // store() handed out positions in `bitmaps`, and the atlas keeps its slots in that
            // same order.
            const auto& slot = atlas.slots[bitmap];
            atlases[slot.page]["textures"].push_back({{"symbol", symbol},
                                                      {"rect", {slot.x, slot.y, slot.width, slot.height}},
                                                      {"origin", pair(origin.x, origin.y)}});
        }
        const Json group{{"scaleFactor", 1}, {"atlases", atlases}};
        files["library.json"] = Json{
            {"frameRate", frameRate},
            {"md5", digest(movies.dump() + group.dump())},
            {"baseScale", 1},
            {"movies", movies},
            {"textureGroups",
             Json::array({group})}}.dump();
        return files;
    }

private:
    struct Texture {
        std::string symbol;
        // A position in `bitmaps`; several textures may share one.
        size_t bitmap;
        Point origin;
    };

    // Lone pictures and movies share one set of names, so a movie cannot take a picture's name.
    void claim(const std::string& id) {
        if (!ids.insert(id).second)
            throw Mistake("the bundle already has a symbol of this name");
    }

    void addPicture(const LonePicture& lone) {
        claim(lone.id);
        if (lone.picture->bitmap.empty())
            throw Mistake("nothing is drawn");
        // The origin is measured from the picture's corner: a pivot at (50, 40) and a corner at
        // (20, 10) give (30, 30). Without a pivot it is the corner itself.
        const Point origin = lone.pivot ? *lone.pivot - lone.picture->area.corner() : Point{};
        textures.push_back({lone.id, store(lone.picture->bitmap), origin});
    }

    // Returns the bitmap's position in `bitmaps`, or that of an earlier one with the same pixels.
    // The width is part of the key because a 2x8 and a 4x4 picture can have the same bytes.
    size_t store(const Bitmap& bitmap) {
        if (!Atlas::canHold(bitmap))
            throw Mistake(fmt::format("a picture of {}x{} is too large", bitmap.width, bitmap.height));
        const auto [entry, isNew] = byPixels.emplace(std::pair(bitmap.width, bitmap.bytes()), bitmaps.size());
        if (isNew)
            bitmaps.push_back(&bitmap);
        return entry->second;
    }

    // Shows a stored bitmap over an area of any size. The symbol is registered once per stored
    // bitmap, while the stretch belongs to each use: a 4x4 swatch over 200x50 is stretched by 50
    // and 12.5.
    Shown stretched(const Bitmap& bitmap, const Rect& area) {
        const size_t stored = store(bitmap);
        const auto symbol = fmt::format("~{}", stored);
        if (ids.insert(symbol).second)
            textures.push_back({symbol, stored, {}});
        return {symbol, area.corner(), area.width / bitmap.width, area.height / bitmap.height};
    }

    Shown swatch(uint32_t colour, const Rect& area) {
        return stretched(swatches.try_emplace(colour, swatchSide, swatchSide, colour).first->second, area);
    }

    /// Equal reels, such as a lock's wheels, become one movie.
    Shown nested(const Layer& layer, const std::string& id) {
        // Positions inside the reel are taken relative to the layer's origin, so equal reels in
        // different places give the same text below. The later one then uses the first one's id
        // and adds no movie.
        const Json layers = layersOf(*layer.reel, layer.origin(), id);
        const auto [entry, isNew] = reelIds.emplace(layers.dump(), id);
        if (isNew)
            movies.push_back({{"id", id}, {"layers", layers}});
        return {entry->second, layer.origin()};
    }

    /// What the layer shows in each frame; no symbol stands for nothing.
    std::vector<Shown> contentOf(const Layer& layer, const std::string& id) {
        std::vector<Shown> frames(layer.shown.size());
        // Each picture is resolved once, however many frames show it. The null key stands for a
        // layer without pictures, which shows a reel or a blank area.
        std::map<const Picture*, Shown> known;
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            if (!layer.isShown(int(frame)))
                continue;
            const Picture* picture = layer.pictures.empty() ? nullptr : layer.pictures[frame].get();
            if (!known.contains(picture)) {
                // Code sizes and scales the layers that it knows by name, so those keep their true size.
                known[picture] = !picture ? (layer.reel ? nested(layer, id) : swatch(0, layer.blank))
                                 : layer.name.empty() && picture->bitmap.isOneColour()
                                     ? swatch(picture->bitmap.pixels[0], picture->area)
                                     : stretched(picture->bitmap, picture->area);
            }
            frames[frame] = known[picture];
        }
        // Nothing is known when no frame is shown. That is a mistake for a named layer; layersOf()
        // leaves an unnamed one out.
        if (known.empty() && !layer.name.empty())
            throw Mistake(layer.place + ": nothing is drawn");
        return frames;
    }

    static Json keyframe(const Layer& layer, const Shown& shown, int frame, Point movieOrigin) {
        // keyframesOf() fills in the duration and the tweening afterwards.
        Json key{{"index", frame}, {"duration", 0}, {"tweened", false}};
        if (shown.symbol.empty())
            return key;
        const Pose pose = layer.poseAt(frame);
        // `place` locates the layer within its movie, while `pivot` locates the same origin within
        // the picture.
        const Point place = layer.origin() - movieOrigin, pivot = layer.origin() - shown.corner;
        // Values equal to the usual one are left out of the JSON.
        const auto setUnless = [&](const char* name, const Json& usual, const Json& value) {
            if (value != usual)
                key[name] = value;
        };
        key["ref"] = shown.symbol;
        setUnless("loc", pair(0, 0), pair(place.x + pose.x, place.y + pose.y));
        setUnless("scale", pair(1, 1), pair(shown.stretchX * pose.scaleX, shown.stretchY * pose.scaleY));
        // The same skew on both axes is a rotation; 90 degrees become 1.570796 twice.
        setUnless("skew", pair(0, 0), pair(radians(pose.degrees), radians(pose.degrees)));
        // The pivot is in pixels of the stored bitmap, before scaling. An origin 100 to the right
        // of the corner, with a stretch of 50, gives 2.
        setUnless("pivot", pair(0, 0), pair(pivot.x / shown.stretchX, pivot.y / shown.stretchY));
        // Alpha 0 takes touches and costs no drawing; an invisible layer only adds to the bounds.
        const bool isExtent = !layer.blank.empty() && !layer.placeholder;
        setUnless("alpha", 1, isExtent ? 0 : pose.alpha);
        setUnless("visible", true, !isExtent || layer.blankTakesTouches);
        return key;
    }

    /// A layer that keeps its picture is tweened by the game; one that changes it gets every pose spelt out.
    static Json keyframesOf(const Layer& layer, const std::vector<Shown>& content, Point movieOrigin) {
        // Steady means that every frame shows the same thing at the same stretch. The content must
        // not be empty, which holds because layersOf() passes only layers that show something.
        const bool isSteady = std::ranges::count(content, content[0]) == std::ssize(content);
        Json keyframes = Json::array();
        for (int frame = 0; frame < std::ssize(content); ++frame) {
            const Shown& shown = content[size_t(frame)];
            const auto key = std::ranges::find(layer.keys, frame, &Key::frame);
            const bool isKey = isSteady && key != layer.keys.end();
            const auto moved = [&] { return !shown.symbol.empty() && layer.poseAt(frame) != layer.poseAt(frame - 1); };
            // Frame 0 is tested first, so neither the content nor the pose is ever asked for frame
            // -1. A steady layer then starts a keyframe only at its own keys.
            if (frame == 0 || isKey || (!isSteady && (shown != content[size_t(frame - 1)] || moved())))
                keyframes.push_back(keyframe(layer, shown, frame, movieOrigin));
            Json& current = keyframes.back();
            // A key that holds stays untweened, so its pose stands until the next keyframe.
            if (isKey && key->ease != Ease::hold) {
                current["tweened"] = true;
                current["ease"] = int(key->ease);
            }
            // The last keyframe grows with every frame: with keyframes at 0 and 5 in 12 frames,
            // the durations end as 5 and 7.
            current["duration"] = frame + 1 - current["index"].get<int>();
        }
        return keyframes;
    }

    /// A layer that shows nothing, but carries the labels and gives the movie its length.
    static Json labelLayer(const Movie& movie) {
        Json keyframes = Json::array();
        // Each label takes one frame, in order, so the third label is at index 2. Without labels,
        // a single keyframe spans the whole movie.
        for (const auto& label : movie.labels)
            keyframes.push_back({{"index", keyframes.size()}, {"duration", 1}, {"label", label}});
        if (keyframes.empty())
            keyframes.push_back({{"index", 0}, {"duration", movie.frames}});
        return {{"name", "~labels"}, {"keyframes", keyframes}};
    }

    Json layersOf(const Movie& movie, Point origin, const std::string& id) {
        Json layers = Json::array();
        for (const auto& layer : movie.layers) {
            // The text settings win over the layer's own name. An unnamed layer is numbered by the
            // layers written so far, so the first one after two others is ~art2.
            const std::string name = layer.placeholder     ? encodedName(*layer.placeholder)
                                     : !layer.name.empty() ? layer.name
                                                           : fmt::format("~art{}", layers.size());
            const auto content = contentOf(layer, id + "/" + name);
            // A layer that is empty in every frame is dropped, which can leave the movie without
            // any layers.
            if (std::ranges::count(content, Shown{}) < std::ssize(content))
                layers.push_back({{"name", name}, {"keyframes", keyframesOf(layer, content, origin)}});
        }
        if (layers.empty() || !movie.labels.empty())
            layers.insert(layers.begin(), labelLayer(movie));
        return layers;
    }

    Json movies = Json::array();
    std::set<std::string> ids;
    std::map<std::string, std::string> reelIds;
    std::vector<Texture> textures;
    // The order matters: positions here are what textures and atlas slots refer to, so entries are
    // only appended.
    std::vector<const Bitmap*> bitmaps;
    // The keys view the pixels of the stored bitmaps instead of copying them.
    std::map<std::pair<int, std::string_view>, size_t> byPixels;
    // Owns the swatches that `bitmaps` points to. A map does not move its elements when it grows,
    // so those pointers stay valid.
    std::map<uint32_t, Bitmap> swatches;
};

std::string zipped(const Files& entries) {
    // A DOS date counts years from 1980, so month 1 times 32 plus day 1 is 0x21. The fixed date
    // keeps the time of the run out of the archive.
    constexpr zip_uint16_t firstOfJanuary1980 = 0x21;
    const Scratch scratch;
    const fs::path path = scratch.file("library.zip");
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    if (!archive)
        throw Mistake("cannot write " + path.string());
    bool complete = true;
    for (const auto& [name, bytes] : entries) {
        // The source refers to the bytes without copying them, and zip_close() reads them, so
        // `entries` must live until then. A failed add gives -1, an index that the next two calls
        // reject, and `complete` becomes false.
        const auto index = zip_uint64_t(
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0));
        // PNG data is already compressed, so deflating it again would gain little.
        complete &=
            zip_set_file_compression(archive, index, name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0;
        complete &= zip_file_set_dostime(archive, index, 0, firstOfJanuary1980, 0) == 0;
    }
    if (!complete || zip_close(archive) != 0) {
        // A failed zip_close() leaves the archive open, so it has to be released here in both
        // cases.
        zip_discard(archive);
        throw Mistake("cannot write " + path.string());
    }
    return readFile(path);
}

} // namespace

std::string archiveOf(const Library& library) {
    return zipped(Description(library).entries());
}

} // namespace bake
