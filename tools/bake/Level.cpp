/*
 * Bakes one level from the sources that LevelSources reads at construction. The fingerprint joins
 * those sources into a cache key, and bake turns them into the item archive, the close-up atlas
 * and, if there is a configuration, a completed config.json. All drawings pass through one Cutter:
 * they are collected first, painted together, and measured after that. Configuration then edits
 * the parsed JSON in place, adding where each object lies. Whatever it writes with emplace gives
 * way to a value already in the file.
 */
#include "Level.h"

#include "Archive.h"
#include "Belongings.h"
#include "View.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// Names two lists for a kind of object: placements sits in a view's record, records at the top of
// config.json.
struct Lists {
    const char* placements;
    const char* records;
};

const std::map<SceneObject::Kind, Lists> listsByKind{
    {SceneObject::Kind::item, {"itemViewDataList", "itemList"}},
    {SceneObject::Kind::anim, {"animItemViewDataList", "animItemList"}},
    {SceneObject::Kind::label, {"labelItemViewDataList", "labelItemList"}},
};

// Turns the library's exception into a Mistake, so that callers meet one type of error and can add
// the place to it.
Json parse(const std::string& text) try { return Json::parse(text); } catch (const Json::exception& error) {
    throw Mistake(error.what());
}

// A missing key or a value that is no array gives an empty span, so loops over it just do nothing.
// The span points into the record and goes stale once that list grows.
std::span<Json> listIn(Json& record, const char* key) {
    if (!record.contains(key) || !record[key].is_array())
        return {};
    return record[key].get_ref<Json::array_t&>();
}

Json transformOf(const SceneObject& object) {
    const Point origin = object.origin();
    Json transform{{"x", origin.x}, {"y", origin.y}};
    if (object.kind == SceneObject::Kind::anim)
        return transform;
    const auto zones = object.zones();
    // An object without a movie is measured by its first zone, so it must have at least one.
    const Rect size = object.movie ? object.movie->area() : boundsOf(zones[0]);
    transform["width"] = size.width;
    transform["height"] = size.height;
    // Up to four numbers describe a rectangle, which x, y, width and height already cover. Longer
    // zones, and all zones of an object with a movie, are written out as vertices.
    const bool isPlainRectangle = !object.movie && numbers(object.element.get("zone")).size() <= 4;
    for (size_t state = 0; !isPlainRectangle && state < zones.size(); ++state)
        for (const Point point : zones[state])
            transform["vertexList"].push_back({{"x", point.x - origin.x}, {"y", point.y - origin.y}, {"state", state}});
    return transform;
}

// Describes the change from the object's drawn pose to the one its moves attribute gives. The
// offsets are added to the origin: an x of 20 on an object at 100 runs from 100 to 120.
Json movementOf(const SceneObject& object) {
    Settings settings(object.element.get("moves"));
    Pose odd;
    odd.change(settings);
    const double seconds = settings.take("seconds", 0.4);
    // Has to follow the last take, since it rejects whatever is still left over.
    settings.refuseTheRest();
    const Point even = object.origin();
    return {{"fromX", even.x}, {"fromY", even.y},        {"toX", even.x + odd.x}, {"toY", even.y + odd.y},
            {"fromAngle", 0},  {"toAngle", odd.degrees}, {"fromScale", 1},        {"toScale", odd.scaleX},
            {"fromAlpha", 1},  {"toAlpha", odd.alpha},   {"duration", seconds}};
}

Json placementOf(const SceneObject& object, int depth) {
    Json placement{{"id", object.id}, {"depth", depth}, {"transform", transformOf(object)}};
    if (object.movie)
        placement["assetId"] = object.movie->id;
    if (object.element.has("moves"))
        placement["onStateChangeAnimation"] = movementOf(object);
    // The attribute holds JSON members without the outer braces. Merged last, they override the
    // computed values: "depth": 9 replaces the depth, and a null removes its key.
    placement.merge_patch(parse("{" + object.element.get("placement") + "}"));
    return placement;
}

// Adds to records that config.json already has; an unknown view or object is a Mistake, not a new
// record.
class Configuration {
public:
    explicit Configuration(const std::string& text) : config(parse(text)) {}

    void furnish(const View& view, const Element& drawing) {
        // Without std::ref the lambda would return a copy of the record, and the edits below would
        // be lost.
        Json& record = at(drawing.place, [&] { return std::ref(viewRecord(view.id)); });
        record.emplace("bgAssetNameList", backgroundNames(view.id, drawing));
        int depth = 0;
        for (const auto& object : view.objects) {
            at(fmt::format("{}: object '{}'", object.element.place, object.id), [&] {
                const Lists lists = listsByKind.at(object.kind);
                // Depth starts at 1 and rises in the order of the view's objects.
                const Json placement = placementOf(object, ++depth);
                Json& objectRecord = recordIn(lists.records, object.id);
                // Since emplace keeps the first value, an object placed in several views belongs
                // to the first one furnished, unless its placement is marked as a duplicate.
                if (!placement.value("isDuplicate", false))
                    objectRecord.emplace("placedOnView", view.id);
                // Comes after recordIn, so an object that the configuration doesn't know fails
                // before its placement is added. The list is created if the view has none.
                record[lists.placements].push_back(placement);
            });
        }
    }

    void giveInventoryPicture(const std::string& itemId, const std::string& symbol) {
        recordIn("itemList", itemId).emplace("inventoryAssetId", symbol);
    }

    std::string text() const { return config.dump(1); }

private:
    Json& viewRecord(const std::string& id) {
        for (Json& location : listIn(config, "locationList")) {
            for (Json& view : listIn(location, "viewList")) {
                if (view.value("id", "") == id) {
                    // Copies the id of the enclosing location into the view, unless the view
                    // already names one.
                    view.emplace("locationId", location.value("id", ""));
                    return view;
                }
            }
        }
        throw Mistake("config.json has no view '" + id + "'");
    }

    Json& recordIn(const char* list, const std::string& id) {
        for (Json& record : listIn(config, list))
            if (record.value("id", "") == id)
                return record;
        throw Mistake(fmt::format("it is not in the {} of config.json", list));
    }

    Json config;
};

} // namespace

// The config's initialiser reads configPath, which therefore has to stay declared before it.
LevelSources::LevelSources(const fs::path& folder, Drawings& drawings)
    : configPath(folder / "config.json"),
      config(fs::exists(configPath) ? readFile(configPath) : ""),
      inventory(drawings.readFolder(folder / "inventory")),
      bundle(drawings.readFolder(folder / "items.bundle")) {
    for (const auto& path : filesIn(folder / "views", ".svg"))
        views.emplace(path.stem(), drawings.read(path));
}

std::string LevelSources::fingerprint() const {
    std::string all = config;
    for (const auto& [id, root] : views)
        all += id + root.xml();
    for (const auto& roots : {&inventory, &bundle}) {
        // Marks where each list begins, so a drawing that moves from inventory to bundle changes
        // the key although the joined XML would be the same.
        all += '\n';
        for (const auto& root : *roots)
            all += root.xml();
    }
    return all;
}

Files LevelSources::bake(const Drawings& drawings, const Cache& cache) const {
    Cutter cutter(drawings);
    // Inventory pictures are kept apart because they reach the archive as the cells that
    // Belongings makes of them.
    Library library, things;
    for (const auto& root : bundle)
        cutter.collect(root, library);
    for (const auto& root : inventory)
        cutter.collect(root, things);
    std::vector<View> scenes;
    for (const auto& [id, root] : views)
        scenes.emplace_back(id, root, cutter);
    // Everything must be collected by now. Picture::paint sets a picture's area, so a movie's
    // extent means nothing before this.
    cutter.paint(cache);

    for (const auto& view : scenes) {
        for (const auto& object : view.objects) {
            if (object.movie) {
                object.movie->origin = object.origin();
                library.movies.push_back(object.movie);
            }
        }
    }
    const Belongings belongings(things.pictures, cache);
    std::ranges::copy(belongings.cells, std::back_inserter(library.pictures));
    Files files = belongings.closeUpAtlas();
    files["items.zip"] = archiveOf(library);
    if (config.empty())
        return files;

    auto configuration = at(configPath.string(), [&] { return Configuration(config); });
    for (const auto& view : scenes)
        configuration.furnish(view, views.at(view.id));
    // Each inventory picture needs an item of the same id in itemList; otherwise the error names
    // the picture and its drawing.
    for (const auto& thing : things.pictures)
        at(fmt::format("{}: picture '{}'", thing.picture->place, thing.id),
           [&] { configuration.giveInventoryPicture(thing.id, Belongings::cellSymbol(thing.id)); });
    files["config.json"] = configuration.text();
    return files;
}

void checkJson(const fs::path& path, const std::string& text) {
    at(path.string(), [&] { return parse(text); });
}

} // namespace bake
