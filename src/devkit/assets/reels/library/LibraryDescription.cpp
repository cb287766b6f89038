/*
 * Parses the JSON of a library into plain structures and rejects what the player could not cope
 * with. Fields wraps one JSON object and carries a title that grows with the nesting, so errors
 * say where they arose. MovieReader converts a movie to stage units and collects its labels, while
 * the atlas readers keep pixels. Once the movies are read, NestingCheck walks the references
 * between them, before anything is built.
 */
#include "devkit/assets/reels/library/LibraryDescription.h"

namespace devkit {
namespace {

/// Keeps every sum of frames far within an int.
constexpr int maxFrames = 1'000'000;
// Limits the recursion here, and so also that of building the movies later.
constexpr int maxNesting = 64;
/// Of one movie with all that it nests. Forty movies that each show the next one twice would make a million million.
constexpr int maxDisplayObjects = 100'000;

/// One object of the description, which knows what to call itself in an error.
class Fields {
public:
    // Keeps only a reference to the record, so the JSON value must outlive this object.
    Fields(const Value& json, std::string owner) : record(json.record()), owner(std::move(owner)) {}

    template <class... Arguments>
    [[noreturn]] void fail(std::string_view pattern, const Arguments&... arguments) const {
        throw Error("Animation library: {} {}", owner, formatText(pattern, arguments...));
    }

    bool has(std::string_view key) const { return record.contains(key); }
    const Value& operator[](std::string_view key) const { return record[key]; }

    const Value& required(std::string_view key) const {
        if (!has(key))
            fail("lacks the field \"{}\"", key);
        return record[key];
    }

    /// A key that is present and null reads as 0 or false.
    double number(std::string_view key, double absent) const { return has(key) ? finite(record[key], key) : absent; }
    bool flag(std::string_view key, bool absent) const { return has(key) ? record[key].truthy() : absent; }
    Point point(std::string_view key, Point absent) const { return has(key) ? pairAt(key, 0) : absent; }

    // Reads two neighbouring numbers of a list. A start of 2 takes the items 2 and 3, so the list
    // needs at least four.
    Point pairAt(std::string_view key, size_t start) const {
        const Value& numbers = required(key);
        if (numbers.present() && numbers.list().size() < start + 2)
            fail("has too few numbers in \"{}\"", key);
        return {finite(numbers.at(start), key), finite(numbers.at(start + 1), key)};
    }

    // Null reads as 0 and is therefore refused too. The base scale needs this, as it is a divisor.
    double positive(std::string_view key) const {
        const double value = finite(required(key), key);
        if (value <= 0)
            fail("has a \"{}\" that is not above 0", key);
        return value;
    }

    // Both ends are allowed, so an index plus a duration comes to 2,000,000 at most.
    int frames(std::string_view key) const {
        const int count = required(key).toInt();
        if (count < 0 || count > maxFrames)
            fail("has a \"{}\" of {}", key, count);
        return count;
    }

    std::string text(std::string_view key) const { return required(key).textOr(""); }

    /// Reads each object of a list, calling it `kind` and, where it has that key, by its `nameKey`.
    template <class Read>
    auto each(std::string_view key, std::string_view kind, std::string_view nameKey, Read read) const {
        std::vector<std::invoke_result_t<Read, const Fields&>> results;
        for (const Value& element : required(key).list()) {
            const Value& name = element[nameKey];
            // Titles chain outwards, as in "layer 'arm' of movie 'hero' of library.json", and
            // fail() puts its message after them.
            const std::string title = std::string(kind) + (name.isText() ? " '" + name.text() + "'" : "");
            results.push_back(read(Fields(element, title + " of " + owner)));
        }
        return results;
    }

private:
    // Stops NaN and infinity here, before they can spread into poses and texture regions.
    double finite(const Value& value, std::string_view key) const {
        const double number = value.numberOr(0);
        if (!std::isfinite(number))
            fail("has no number in \"{}\"", key);
        return number;
    }

    const Record& record;
    std::string owner;
};

// Serves for a single movie: readKey adds to labels as a side effect, so a reader used twice would
// give the second movie the labels of the first.
class MovieReader {
public:
    explicit MovieReader(double baseScale) : unit(1 / baseScale) {}

    MovieDescription read(const Fields& fields) {
        MovieDescription movie{fields.text("id")};
        movie.layers = fields.each("layers", "layer", "name", [this](const Fields& layer) { return readLayer(layer); });
        // When the lowest layer is a flipbook, the movie consists of it alone. Labels from the
        // dropped layers have been collected by now and still count if their frame exists.
        if (!movie.layers.empty() && movie.layers.front().flipbook)
            movie.layers.resize(1);
        // numFrames starts at 1, so a movie without layers still has a frame 0. A layer whose last
        // keyframe has index 10 and duration 5 gives 15 frames, 0 to 14.
        for (const LayerDescription& layer : movie.layers)
            movie.numFrames = std::max(movie.numFrames, layer.numFrames());

        movie.labels = {{0, MovieDescription::firstFrameLabel},
                        {movie.numFrames - 1, MovieDescription::lastFrameLabel}};
        // A keyframe of duration 0 can lie just past the end: with index 15 as the last one the
        // movie has frames 0 to 14, and a label on 15 could never be reached.
        ranges::copy_if(labels, std::back_inserter(movie.labels),
                        [&](const FrameLabel& label) { return label.frame < movie.numFrames; });
        // QXMovie finds the labels of a frame by binary search, which needs this order. Being
        // stable, the sort keeps the two built-in labels ahead of others on the same frame.
        ranges::stable_sort(movie.labels, {}, &FrameLabel::frame);
        return movie;
    }

private:
    LayerDescription readLayer(const Fields& fields) {
        LayerDescription layer{fields.text("name")};
        layer.keyframes =
            fields.each("keyframes", "a keyframe", {}, [this](const Fields& key) { return readKey(key); });
        // The mere presence of the key counts, whatever its value.
        layer.flipbook = fields.has("flipbook");
        // LayerDescription::numFrames and MovieLayer take the first or last keyframe without
        // asking whether there is one.
        if (layer.keyframes.empty())
            fields.fail("has no keyframes");
        // MovieLayer searches the keyframes by halves. Equal indices pass, and the last of them is
        // then the one that shows.
        if (!ranges::is_sorted(layer.keyframes, {}, &Keyframe::index))
            fields.fail("has keyframes out of order");
        return layer;
    }

    Keyframe readKey(const Fields& fields) {
        const int index = fields.frames("index");
        if (fields["label"].present())
            labels.push_back({index, fields["label"].toText()});
        // Only the position and the pivot are lengths and get converted: with a base scale of 2, a
        // "loc" of 100, 40 becomes 50, 20. Scale, skew and alpha are taken as they are.
        return {.index = index,
                .duration = fields.frames("duration"),
                .ref = fields["ref"].optionalText(),
                .pose = {fields.point("loc", {}) * unit, fields.point("scale", {1, 1}), fields.point("skew", {}),
                         fields.number("alpha", 1)},
                .pivot = fields.point("pivot", {}) * unit,
                .visible = fields.flag("visible", true),
                .tweened = fields.flag("tweened", true),
                .ease = fields.number("ease", 0)};
    }

    double unit;
    std::vector<FrameLabel> labels;
};

// The "rect" holds x, y, width and height in that order. They stay in pixels, because the scale
// depends on the atlas file and is applied by Library.
AtlasRegion readRegion(const Fields& fields) {
    const Point corner = fields.pairAt("rect", 0);
    const Point size = fields.pairAt("rect", 2);
    return {fields.text("symbol"), {corner.x, corner.y, size.x, size.y}, fields.pairAt("origin", 0)};
}

AtlasDescription readAtlas(const Fields& fields) {
    return {fields.text("file"), fields.each("textures", "texture", "symbol", readRegion)};
}

TextureGroup readGroup(const Fields& fields) {
    return {fields.required("scaleFactor").toInt(), fields.each("atlases", "atlas", "file", readAtlas)};
}

/// Finds movies that could never be built: those that contain themselves, nest deeper than the stack should go, or
/// multiply beyond the memory.
class NestingCheck {
public:
    // The constructor does the whole check. All movies must be in the map before the first walk,
    // since a movie may refer to one that comes later in the list. The map points into the list,
    // which must not change meanwhile.
    explicit NestingCheck(const std::vector<MovieDescription>& movies) {
        for (const MovieDescription& movie : movies)
            nodes[movie.id] = {&movie};
        for (const MovieDescription& movie : movies)
            extentOf(movie.id, 0);
    }

private:
    // What a symbol costs to build: the levels of movies in it, and the display objects it
    // creates, itself included. The defaults describe an image or an empty keyframe.
    struct Extent {
        int height = 0;
        int displayObjects = 1;
    };

    struct Node {
        const MovieDescription* movie;
        bool entered = false;
        Extent extent; ///< of height 0 until known
    };

    Extent extentOf(std::string_view symbol, int depth) {
        const auto found = nodes.find(symbol);
        // A symbol that is no movie counts as a single object; whether it exists at all is found
        // out when Library creates it.
        if (found == nodes.end())
            return {};
        Node& node = found->second;
        // On a first visit the height is still 0 and this limits the recursion itself. Later it
        // uses the stored result: a movie of height 30 met at depth 40 makes 70 and is refused
        // without another walk.
        if (depth + node.extent.height > maxNesting)
            throw Error("Animation library: movie '{}' is nested too deeply", symbol);
        if (node.extent.height == 0) {
            // The height is at least 1 once measured, so a movie that was entered and still has
            // height 0 is being measured further up the call stack.
            if (std::exchange(node.entered, true))
                throw Error("Animation library: movie '{}' contains itself", symbol);
            node.extent = measure(*node.movie, depth);
        }
        return node.extent;
    }

    Extent measure(const MovieDescription& movie, int depth) {
        Extent whole{.height = 1};
        for (const LayerDescription& layer : movie.layers) {
            for (const Keyframe* previous = nullptr; const Keyframe& keyframe : layer.keyframes) {
                const Keyframe* before = std::exchange(previous, &keyframe);
                // Counts as MovieLayer builds: neighbours with the same symbol share one object,
                // and an empty keyframe gets its own sprite. Keyframes showing A, A, nothing and A
                // add three objects if A is an image.
                if (before && before->ref == keyframe.ref)
                    continue;
                const Extent child = keyframe.ref ? extentOf(*keyframe.ref, depth + 1) : Extent();
                whole = {std::max(whole.height, child.height + 1), whole.displayObjects + child.displayObjects};
                // Checked after every addition, so the sum cannot overflow: neither side of it was
                // above the limit before.
                if (whole.displayObjects > maxDisplayObjects)
                    throw Error("Animation library: movie '{}' has too many parts", movie.id);
            }
        }
        return whole;
    }

    std::unordered_map<std::string_view, Node> nodes;
};

} // namespace

int AtlasDescription::scaleFactor() const {
    const std::string_view stem = std::string_view(file).substr(0, file.rfind('.'));
    const size_t mark = stem.rfind('@');
    return mark != stem.npos && stem.ends_with('x') ? std::max(leadingInt(stem.substr(mark + 1)), 1) : 1;
}

LibraryDescription LibraryDescription::read(const Value& json) {
    const Fields fields(json, "library.json");
    LibraryDescription library{.frameRate = fields.positive("frameRate"),
                               .baseScale = fields["baseScale"].present() ? fields.positive("baseScale") : 1,
                               .md5 = fields.text("md5"),
                               .isNamespaced = fields["isNamespaced"] == Value(true),
                               .compressedTextures = fields["textureFormat"].text() == "atf"};
    library.movies = fields.each("movies", "movie", "id",
                                 [&](const Fields& movie) { return MovieReader(library.baseScale).read(movie); });
    library.textureGroups = fields.each("textureGroups", "a texture group", {}, readGroup);
    // atlasesFor searches by halves and needs this order.
    ranges::stable_sort(library.textureGroups, {}, &TextureGroup::scaleFactor);
    const NestingCheck check(library.movies);
    return library;
}

std::vector<AtlasDescription> LibraryDescription::atlasesFor(double contentScaleFactor) const {
    if (textureGroups.empty())
        return {};
    // Finds the first group finer than the screen and steps back by one. With groups 1, 2 and 4, a
    // screen factor of 3 stops at 4 and yields 2. With groups 2 and 4, a factor of 1 stops at the
    // beginning, where there is nothing to step back to, and yields 2.
    const auto tooFine =
        ranges::upper_bound(textureGroups, Value(contentScaleFactor).toInt(), {}, &TextureGroup::scaleFactor);
    return (tooFine == textureGroups.begin() ? tooFine : std::prev(tooFine))->atlases;
}

} // namespace devkit
