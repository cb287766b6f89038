/*
 * Turns a tree of marked elements into movies, and movies into layers with one picture for each
 * frame. collect finds the marked symbols; a movie goes through timeline, where divide splits its
 * content into parts and layer turns each part into a layer. A reel is a movie inside a layer, so
 * markedLayer leads back to timeline. All pictures come from share, which hands out the same
 * object for the same drawing and remembers it as unpainted. paint must follow the cutting, before
 * anyone reads a bitmap.
 */
#include "Cutter.h"

#include "Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace bake {

/// One layer's worth of a movie: a marked element, or a run of plain art.
struct Cutter::Part {
    // Each piece keeps its own surroundings, because pieces from different groups can end up in
    // one part.
    struct Piece {
        Element element;
        Surroundings around;
    };
    // A marked part has exactly one piece. The others gather neighbours of the same kind: steady
    // art looks the same in all frames, while changing art has a `frame` somewhere inside.
    enum class Kind { marked, steady, changing };

    Kind kind;
    std::vector<Piece> pieces;
};

namespace {

const Names layerMarks{"image", "reel", "text", "input", "label", "keys", "res"};
const Names symbolMarks{"movie", "picture"};
// Each frame costs an entry in each layer, so framesOf refuses more than this.
constexpr int mostFrames = 10000;

/// The names under which the game registers the three families.
const Attributes fontsByRole{{"body", "Source Sans Pro"}, {"heading", "Bebas Neue Bold"}, {"book", "Bitter"}};

// The short form is spelled out first: #fa0 becomes #ffaa00 and gives 0xffaa00. Parsing has to
// reach the end of the text, so a stray letter among the digits is refused.
uint32_t colourOf(std::string text) {
    if (text.size() == 4)
        text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    uint32_t colour = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], &text[7], colour, 16).ptr != &text[7])
        throw Mistake("'" + text + "' is not a colour: #rrggbb");
    return colour;
}

Layer blankLayer(const Rect& area, int frames) {
    Layer layer;
    layer.blank = area;
    layer.shown.assign(size_t(frames), true);
    return layer;
}

// The text's area is the rect in the movie's coordinates. A font that is not one of the three
// roles is taken as a font's own name. The sample falls back from `sample` to `value`, then to
// `label`, then to a fixed word.
Layer placeholderLayer(const Element& rect, const Surroundings& around, int frames) {
    Layer layer = blankLayer((around.matrix * rect.transform())(rect.rect()), frames);
    const std::string font = rect.get("font", "body");
    layer.placeholder = {
        .isInput = rect.has("input"),
        .name = rect.get("input", rect.get("text", "tf")),
        .font = fontsByRole.contains(font) ? fontsByRole.at(font) : font,
        .align = rect.get("align", "center"),
        .value = rect.get("value"),
        .sample = rect.get("sample", rect.get("value", rect.get("label", "Text"))),
        .size = int(number(rect.get("size", "36"))),
        .colour = colourOf(rect.get("fill", "#f1e6cc")),
        .bold = rect.get("bold", "0") != "0",
        .autoSize = rect.get("autosize", "0") != "0",
        .glow = rect.has("glow") ? std::optional(colourOf(rect.get("glow"))) : std::nullopt,
    };
    return layer;
}

// Frames count from 0, so `frame` 3 needs 4 frames, and a last key at frame 9 needs 10. The
// children of a reel are left out, since they run on the reel's own frames.
int framesUsedBy(const Element& element) {
    int frames = 1;
    for (const auto& frame : enumerate(element.get("frame")))
        frames = std::max(frames, int(number(frame)) + 1);
    if (const auto keys = at(element.place, [&] { return parseKeys(element.get("keys")); }); !keys.empty())
        frames = std::max(frames, keys.back().frame + 1);
    if (!element.has("reel"))
        for (const auto& child : element.children)
            frames = std::max(frames, framesUsedBy(child));
    return frames;
}

std::vector<std::string> labelsOf(const Element& element) {
    auto labels = enumerate(element.get("frames"));
    // `frames` holds either a count or a list of labels. A lone entry that starts with a digit is
    // the count, so it yields no labels.
    if (labels.size() == 1 && std::isdigit(static_cast<unsigned char>(labels[0][0])))
        labels.clear();
    return labels;
}

/// The element as content of the movie or picture that its marks declare.
Element contentOf(Element element) {
    // The marks have done their work by now. If `reel` stayed on a single shape, divide would find
    // a marked layer again and timeline would call itself without end. The element's own `frame`
    // goes as well, because it counts in the movie around it.
    element.erase({"movie", "picture", "item", "anim", "reel", "image", "frame", "frames", "keys", "res", "hidden"});
    return element;
}

std::string markupOf(const Element& element, const Surroundings& around, int frame) {
    // An element that is not shown in the frame gives no markup at all, not even that of its
    // surroundings.
    const auto shown = element.still(frame);
    return shown ? around.opening + shown->xml() + around.closing : "";
}

std::string layerName(const Element& element) {
    return element.get("image", element.get("reel", element.get("label")));
}

void refuseRepeatedNames(const Movie& movie) {
    std::set<std::string> names;
    // Layers without a name may occur any number of times.
    for (const auto& layer : movie.layers)
        if (!layer.name.empty() && !names.insert(layer.name).second)
            throw Mistake(layer.place + ": there is already such a layer");
}

} // namespace

Surroundings Surroundings::inside(const Element& group) const {
    Element bare{group.tag, group.attributes, {}, "", ""};
    // `frame` and `hidden` must not stay on the reopened group, since divide hands them down to
    // the children instead.
    bare.erase({"frame", "hidden", "text", "input", "label"});
    // The new closing tag goes before the outer ones, so that tags close in reverse order: inside
    // an svg in a g, the closing reads </svg></g>. The limit can only shrink on the way in.
    return {opening + bare.still(0)->openingTag(), "</" + group.tag + ">" + closing, matrix * group.transform(),
            limit.cutTo(boxOf(group).value_or(limit))};
}

std::optional<Point> Surroundings::pivotOf(const Element& element) const {
    if (!element.has("pivot"))
        return std::nullopt;
    return (matrix * element.transform())(Point::parse(element.get("pivot")));
}

std::optional<Rect> Surroundings::boxOf(const Element& element) const {
    // A rect with neither fill nor stroke draws nothing, so it serves to state an area. An
    // explicit `box` goes before the rect's own measures.
    const bool isBlank = element.tag == "rect" && element.get("fill") == "none" && !element.has("stroke");
    if (!element.has("box") && !isBlank)
        return std::nullopt;
    return (matrix * element.transform())(element.has("box") ? Rect::parse(element.get("box")) : element.rect())
        .whole();
}

// Stops at a marked element; a visitor that wants the marked ones further inside has to descend
// itself, as collect does. Branches without marks are skipped before their surroundings are worked
// out.
void forEachMarked(const Element& root, Names marks, const Surroundings& around, const Visitor& visit) {
    if (root.hasAny(marks))
        return visit(root, around);
    if (!root.holdsAny(marks))
        return;
    const Surroundings inner = at(root.place, [&] { return around.inside(root); });
    for (const auto& child : root.children)
        forEachMarked(child, marks, inner, visit);
}

// Drops a marked element along with all it holds. The root stays even if it has a mark itself,
// which movie and collect rely on.
Element without(const Element& root, Names marks) {
    Element rest{root.tag, root.attributes, {}, root.text, root.place};
    for (const auto& child : root.children)
        if (!child.hasAny(marks))
            rest.children.push_back(without(child, marks));
    return rest;
}

// Labels settle the count if there are any, then `frames`, then the highest frame in use. More
// frames than are used is fine, fewer is a mistake: `frames` 3 around an element with `frame` 3 is
// refused, as that needs 4.
int framesOf(const Element& element) {
    const int used = framesUsedBy(contentOf(element));
    const auto labels = labelsOf(element);
    const int frames = labels.empty() ? int(number(element.get("frames", std::to_string(used)))) : int(labels.size());
    if (used > frames || frames > mostFrames)
        throw Mistake(fmt::format("it has {} frames but uses frame {}", frames, used - 1));
    return frames;
}

std::shared_ptr<Movie> Cutter::movie(const std::string& id, const Element& element, const Surroundings& around) {
    const std::string place = fmt::format("{}: movie '{}'", element.place, id);
    return at(place, [&] {
        // Symbols inside this one are left out of its drawing, because collect adds them as
        // entries of their own.
        auto made = timeline(without(element, symbolMarks), around, false);
        made->id = id;
        made->place = place;
        made->origin = around.pivotOf(element).value_or(Point{});
        return made;
    });
}

std::shared_ptr<Picture> Cutter::picture(const Element& element, const Surroundings& around, int frame) {
    const auto box = at(element.place, [&] { return around.boxOf(element); });
    return share({element.place, markupOf(contentOf(element), around, frame), box.value_or(around.limit), !!box});
}

void Cutter::collect(const Element& root, Library& library) {
    const Visitor add = [&](const Element& element, Surroundings around) {
        // A symbol is not cropped by the boxes of the groups that it happens to lie in.
        around.limit = wholeDesk;
        if (element.has("movie")) {
            library.movies.push_back(movie(element.get("movie"), element, around));
        } else {
            const auto pivot = at(element.place, [&] { return around.pivotOf(element); });
            library.pictures.push_back({element.get("picture"), picture(without(element, symbolMarks), around), pivot});
        }
        // forEachMarked does not go below a marked element, so nested symbols are sought here,
        // after the one that holds them.
        for (const auto& child : element.children)
            forEachMarked(child, symbolMarks, around.inside(element), add);
    };
    forEachMarked(root, symbolMarks, {}, add);
}

void Cutter::paint(const Cache& cache) {
    std::vector<Picture*> pictures;
    for (const auto& [key, picture] : unpainted)
        pictures.push_back(picture.get());
    // Each picture occurs once in the list, so no two threads paint the same one. The list exists
    // because a map cannot be reached by index.
    inParallel(pictures.size(), [&](size_t index) { pictures[index]->paint(cache); });
    // The layers keep their pictures alive. A drawing cut again after this becomes a new picture.
    unpainted.clear();
}

// The box, if any, becomes a blank layer before all others. Only a reel's box takes touches, not
// that of a movie.
std::shared_ptr<Movie> Cutter::timeline(const Element& element, const Surroundings& around, bool boxTakesTouches) {
    auto made = std::make_shared<Movie>();
    made->frames = framesOf(element);
    made->labels = labelsOf(element);
    if (const auto box = around.boxOf(element)) {
        made->layers.push_back(blankLayer(*box, made->frames));
        made->layers.back().blankTakesTouches = boxTakesTouches;
    }
    std::vector<Part> parts;
    divide(contentOf(element), around, parts);
    for (const auto& part : parts)
        made->layers.push_back(layer(part, made->frames));
    refuseRepeatedNames(*made);
    return made;
}

// Splits a group where its layers demand it, and keeps the drawing order. With a rect, a circle,
// an `image` and a path, the rect and circle form one part, the image the next and the path a
// third. Plain children are collected in a run inside a copy of the group; a child with layers
// further down is divided in turn.
void Cutter::divide(const Element& group, const Surroundings& outside, std::vector<Part>& parts) {
    const auto add = [&](Element element, const Surroundings& around) {
        const auto kind = element.hasAny(layerMarks)    ? Part::Kind::marked
                          : element.holdsAny({"frame"}) ? Part::Kind::changing
                                                        : Part::Kind::steady;
        // Plain art of the same kind joins the part before it, even across group borders, which
        // saves layers. A marked element always opens a part.
        if (kind == Part::Kind::marked || parts.empty() || parts.back().kind != kind)
            parts.push_back({kind, {}});
        parts.back().pieces.push_back({std::move(element), around});
    };
    const Surroundings inner = outside.inside(group);
    // A run carries the group's own tag and attributes, so it goes into the outer surroundings;
    // with the inner ones the group's transform would apply twice. Only the limit comes from
    // inside.
    const Surroundings boxed{outside.opening, outside.closing, outside.matrix, inner.limit};
    // Effects act on a group as a whole, so one that has them is only taken apart where layers demand it.
    const bool hasEffects = group.hasAny({"filter", "mask", "opacity"});
    if (group.tag != "g" || (hasEffects && !group.holdsAny(layerMarks)))
        return add(group, boxed);

    Element run{"g", group.attributes, {}, "", group.place};
    const auto endRun = [&] {
        if (!run.children.empty())
            add(run, boxed);
        run.children.clear();
    };
    for (Element child : group.children) {
        if (!child.holdsAny(layerMarks)) {
            // Steady and changing children are kept apart, so that the steady ones need a single
            // picture for all frames. Under an effect they stay together.
            if (!hasEffects && !run.children.empty() &&
                run.children.back().holdsAny({"frame"}) != child.holdsAny({"frame"}))
                endRun();
            run.children.push_back(std::move(child));
            continue;
        }
        // What was drawn before the layer has to become a part before it, or the stacking order
        // would change.
        endRun();
        // The child leaves the group, so it takes the group's visibility along. emplace keeps a
        // value that the child already has.
        for (const char* inherited : {"frame", "hidden"})
            if (group.has(inherited))
                child.attributes.emplace(inherited, group.get(inherited));
        if (child.hasAny(layerMarks))
            add(std::move(child), inner);
        else
            divide(child, inner, parts);
    }
    endRun();
}

Layer Cutter::layer(const Part& part, int frames) {
    const auto& [first, aroundFirst] = part.pieces[0];
    if (part.kind == Part::Kind::marked) {
        const std::string place = fmt::format("{}: layer '{}'", first.place, layerName(first));
        Layer marked = at(place, [&] { return markedLayer(first, aroundFirst, frames); });
        marked.place = place;
        return marked;
    }
    Layer art = blankLayer({}, frames);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0 && part.kind == Part::Kind::steady) {
            // Later frames point to the picture of frame 0, so steady art is drawn once.
            art.pictures.push_back(art.pictures[0]);
            continue;
        }
        Picture wanted{first.place, "", Rect{}};
        // The pieces are drawn one after another, each within its own groups, and the limit widens
        // to cover them all.
        for (const auto& [element, around] : part.pieces) {
            wanted.markup += markupOf(element, around, frame);
            wanted.limit = wanted.limit.united(around.limit);
        }
        art.pictures.push_back(share(std::move(wanted)));
    }
    return art;
}

Layer Cutter::markedLayer(Element element, Surroundings around, int frames) {
    // With `reel`, an element that also has `text` or `input` is cut as a reel and gets no
    // placeholder here.
    Layer made = element.hasAny({"text", "input"}) && !element.has("reel") ? placeholderLayer(element, around, frames)
                                                                           : blankLayer({}, frames);
    made.name = layerName(element);
    made.keys = parseKeys(element.get("keys"));
    made.pivot = around.pivotOf(element);
    made.hiddenInPreview = element.has("hidden");
    for (int frame = 0; frame < frames; ++frame)
        made.shown[size_t(frame)] = element.shownIn(frame);
    // What lies outside the box at rest may be moved into it.
    if (!made.keys.empty())
        around.limit = wholeDesk;

    if (element.has("label")) {
        // A label becomes a reel of one frame that holds nothing but the text's placeholder.
        made.reel = std::make_shared<Movie>();
        made.reel->layers.push_back(placeholderLayer(element, around, 1));
    } else if (element.has("reel")) {
        made.reel = timeline(element, around, true);
    } else if (!made.placeholder) {
        const double resolution = number(element.get("res", "1"));
        const auto box = around.boxOf(element);
        const Element content = contentOf(element);
        if (content.holdsAny({"reel", "text", "input", "label", "keys"}))
            throw Mistake("an image cannot hold layers: make it a reel");
        if (resolution <= 0)
            throw Mistake("res must be above 0");
        const bool changes = content.holdsAny({"frame"});
        for (int frame = 0; frame < frames; ++frame)
            made.pictures.push_back(
                frame > 0 && !changes
                    ? made.pictures[0]
                    : share({fmt::format("{}: layer '{}'", element.place, made.name), markupOf(content, around, frame),
                             box.value_or(around.limit), !!box, resolution}));
    }
    return made;
}

// Pictures with the same markup, limit, exactness and resolution become one. The markup refers to
// definitions by names made from their contents, so equal markup means equal definitions, and
// these need adding only to a new picture. The place is not part of the key: a shared picture
// keeps that of its first user.
std::shared_ptr<Picture> Cutter::share(Picture wanted) {
    const auto key = fmt::format("{} {} {}", wanted.exact, wanted.resolution,
                                 digest(svgDocument(wanted.markup, wanted.limit, 0, 0)));
    auto& picture = unpainted[key];
    if (!picture) {
        wanted.markup = drawings.withDefinitions(wanted.markup);
        picture = std::make_shared<Picture>(std::move(wanted));
    }
    return picture;
}

} // namespace bake
