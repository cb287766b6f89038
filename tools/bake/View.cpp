/*
 * Turns a view's drawing into the objects that lie in it and the scenery left without them.
 * Constructing a View walks the marked elements, gives those with art a movie from the cutter and
 * keeps the others with a null movie. Zones and origins are worked out later from the stored
 * element and its surroundings, because the zones of a movie come from its painted frames. Zones
 * end up as one polygon for each frame, or a single one without a movie.
 */
#include "View.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

const Names objectMarks{"item", "anim", "label"};
constexpr double smallestZone = 90;
constexpr int mostBackgrounds = 5;

// Four numbers are a rectangle and six or more, in pairs, a polygon. The loop also reads a
// rectangle as two points, which its corners then replace. The matrix comes last, so that a turned
// rectangle stays a true four-cornered shape.
Polygon parseZone(const std::string& text, const Matrix& matrix) {
    const auto values = numbers(text);
    if (values.size() < 4 || values.size() % 2 != 0)
        throw Mistake("'" + text + "' is neither a rectangle nor a polygon");
    Polygon zone;
    for (size_t i = 0; i < values.size(); i += 2)
        zone.push_back({values[i], values[i + 1]});
    if (values.size() == 4)
        zone = Rect::parse(text).corners();
    std::ranges::transform(zone, zone.begin(), [&](Point point) { return matrix(point); });
    return zone;
}

// Grows a small side equally both ways until it reaches the smallest size. Art 30 wide gains (90 -
// 30) / 2 = 30 on the left and on the right; art 120 wide gains nothing.
Polygon fingerSized(const Rect& art) {
    return art.grown(std::max(0.0, smallestZone - art.width) / 2, std::max(0.0, smallestZone - art.height) / 2)
        .whole()
        .corners();
}

/// A state that shows nothing borrows the zone of the first one that does.
std::vector<Polygon> zonesAround(const Movie& movie) {
    std::vector<Rect> areas;
    for (int frame = 0; frame < movie.frames; ++frame)
        areas.push_back(movie.solidArea(frame));
    // `drawn` points into `areas`, which must not change while the loop below still reads it.
    const auto drawn = std::ranges::find_if_not(areas, &Rect::empty);
    if (drawn == areas.end())
        throw Mistake("it has neither art nor a zone");
    std::vector<Polygon> zones;
    for (const Rect& area : areas)
        zones.push_back(fingerSized(area.empty() ? *drawn : area));
    return zones;
}

} // namespace

std::vector<Polygon> SceneObject::zones() const {
    const Matrix matrix = around.matrix * element.transform();
    if (!element.has("zone"))
        return movie ? zonesAround(*movie) : std::vector<Polygon>{matrix(element.rect()).corners()};
    std::vector<Polygon> typed;
    for (const auto& text : split(element.get("zone"), '|'))
        typed.push_back(parseZone(text, matrix));
    // One zone is needed for each frame: "a|b" on a movie of four frames becomes a, b, b, b. Zones
    // beyond the last frame are dropped.
    typed.resize(movie ? size_t(movie->frames) : 1, Polygon(typed.back()));
    return typed;
}

// Without a movie, an item or a label starts at the top left of its first zone. Otherwise a pivot
// goes first, then the corner of the movie's area, and an anim with neither gets 0, 0.
Point SceneObject::origin() const {
    if (!movie && kind != Kind::anim)
        return boundsOf(zones()[0]).corner();
    return around.pivotOf(element).value_or(movie ? movie->area().corner() : Point{});
}

View::View(std::string viewId, const Element& root, Cutter& cutter) : id(std::move(viewId)) {
    std::map<std::string, int> drawn;
    forEachMarked(root, objectMarks, {}, [&](const Element& element, Surroundings around) {
        using enum SceneObject::Kind;
        // An element with several marks counts as an item before an anim, and as an anim before a
        // label; its id is chosen in the same order.
        const auto kind = element.has("item") ? item : element.has("anim") ? anim : label;
        const auto objectId = element.get("item", element.get("anim", element.get("label")));
        // `around` is this call's own copy, so the wider limit does not reach other objects.
        if (element.has("moves"))
            around.limit = wholeDesk;
        SceneObject object{kind, objectId, element, around, nullptr};
        const bool hasArt =
            element.tag == "g" ? !element.children.empty() : element.get("fill") != "none" || element.has("stroke");
        if (kind != label && hasArt) {
            // Movie names must differ even where an id repeats. In a view "hall", two drawn
            // objects "door" become "hall.door" and "hall.door.2"; a copy without art takes no
            // number.
            const int copy = ++drawn[objectId];
            const auto suffix = copy > 1 ? fmt::format(".{}", copy) : "";
            object.movie = cutter.movie(id + "." + objectId + suffix, element, around);
        }
        objects.push_back(std::move(object));
    });
}

Element sceneryOf(const Element& root) {
    Element scenery = without(root, objectMarks);
    // `emplace` leaves a box that the drawing already states as it is.
    scenery.attributes.emplace("box", "0 0 1920 1080");
    return scenery;
}

std::vector<std::string> backgroundNames(const std::string& viewId, const Element& root) {
    const int count = at(root.place, [&] { return framesOf(sceneryOf(root)); });
    if (count > mostBackgrounds)
        throw Mistake(fmt::format("{}: a view has at most {} backgrounds", root.place, mostBackgrounds));
    // The first background carries no number: three of them for "hall" are hall.jpg, hall.1.jpg
    // and hall.2.jpg. The list has at least one name, even for a count of zero.
    std::vector names{viewId + ".jpg"};
    for (int frame = 1; frame < count; ++frame)
        names.push_back(fmt::format("{}.{}.jpg", viewId, frame));
    return names;
}

// The polygon needs at least one point, as `minmax` has no result for an empty range.
Rect boundsOf(const Polygon& polygon) {
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

// The order matters: the box is set before the copy, so both halves have it, while "movie" is set
// after it and stays out of the background. If no child holds a layer, all children go to the
// background and the controls are left empty.
MiniGameDrawing::MiniGameDrawing(const Element& root) : controls(root) {
    controls.attributes.emplace("box", "0 0 1920 1080");
    background = controls;
    controls.attributes["movie"] = "container";
    const auto firstLayer = std::ranges::find_if(root.children, [](const Element& child) {
        return child.holdsAny({"image", "reel", "text", "input", "label", "keys", "movie", "picture"});
    });
    background.children.assign(root.children.begin(), firstLayer);
    controls.children.assign(firstLayer, root.children.end());
}

} // namespace bake
