/*
 * Reads a level's configuration into typed records and refuses one whose references lead nowhere.
 * The constructor first reverses the item list, and the base class keeps that changed record as
 * `json`, from which the members are then read. Once all the lists exist, ReferenceCheck gathers
 * their ids and follows each reference against them.
 */
#include "escape/models/level/LevelVo.h"

#include <unordered_set>

namespace escape {
namespace {

using IdSet = std::unordered_set<std::string_view>;

// Works on a copy, so the caller's value keeps its order: A, B, C there becomes C, B, A here.
// Reversing the record and not just the parsed list keeps itemList and the initial snapshot in the
// same order.
Value withItemsReversed(const Value& file) {
    const List& items = requiredKey(file, "itemList").list();
    Record reversed = file.record();
    return reversed.set("itemList", List(items.rbegin(), items.rend()));
}

// A record without qualifiedVoClass becomes a plain ItemVo; otherwise the named class is built
// from the same two arguments.
Ref<ItemVo> readItem(const Value& record, const std::string& apiVersion) {
    const OptionalText kind = truthyText(record["qualifiedVoClass"]);
    if (!kind)
        return make<ItemVo>(record, apiVersion);

    // An unknown name, a class that cannot be constructed and a class that is no ItemVo all end as
    // null, and so in the same refusal.
    const ClassRecord* reader = ClassRegistry::instance().find(*kind);
    const Ref<ItemVo> item =
        reader && reader->construct ? reader->construct(List{record, apiVersion}).as<ItemVo>() : nullptr;
    if (!item)
        refuseLevelData(record, "qualifiedVoClass", formatText("'{}' is not a kind of item", *kind));
    return item;
}

RefList<ItemVo> readItems(const Value& records, const std::string& apiVersion) {
    RefList<ItemVo> items;
    for (const Value& record : records.list())
        items.push_back(readItem(record, apiVersion));
    return items;
}

// The set holds views into the objects' own id strings, so it must not outlive them. Repeated ids
// fall together into one entry.
template <class Vo>
IdSet idsOf(const RefList<Vo>& objects) {
    IdSet ids(objects.size());
    for (const auto& object : objects)
        ids.insert(object->id);
    return ids;
}

/// Refuses the references that the models follow without a fallback, when they lead nowhere.
class ReferenceCheck {
public:
    // An object may be placed on a view of any location, so the view ids of all locations go into
    // one set.
    explicit ReferenceCheck(const LevelVo& level) : level(level) {
        for (const auto& location : level.locationList)
            views.merge(idsOf(location->viewList));
    }

    void run() const {
        if (!idsOf(level.locationList).contains(level.currentLocationId))
            throw Error(locationNotFound(level.currentLocationId));
        checkObjects(level.itemList);
        checkObjects(level.soundItemList);
        checkObjects(level.animItemList);
        checkObjects(level.labelItemList);
        checkObjects(level.scenarioItemList);
        // Two passes, so a wrong showCorrectResultOfMiniGame on a later item is met before a wrong
        // showProgressOfMiniGame on an earlier one.
        for (const auto& item : level.itemList)
            require(miniGames, item->showCorrectResultOfMiniGame, *item, "showCorrectResultOfMiniGame");
        for (const auto& item : level.itemList)
            require(miniGames, item->showProgressOfMiniGame, *item, "showProgressOfMiniGame");
        for (const auto& location : level.locationList) {
            for (const auto& view : location->viewList)
                checkPlacements(*view);
        }
    }

private:
    // An absent or empty id counts as no reference and passes. A caller that needs an id must test
    // for that itself.
    static void require(const IdSet& known, const OptionalText& id, const CommonVo& owner, std::string_view key) {
        if (id && !id->empty() && !known.contains(*id))
            refuseLevelData(owner.json, key, formatText("the level has no '{}'", *id));
    }

    template <class Vo>
    void checkObjects(const RefList<Vo>& objects) const {
        for (const auto& object : objects)
            checkObject(*object);
    }

    void checkObject(const LevelObjectVo& object) const {
        require(views, object.placedOnView, object, "placedOnView");
        // A condition is about an item if it has an itemId, and about a mini-game otherwise.
        for (const auto& condition : object.extraConditionList) {
            if (condition->itemId)
                require(items, condition->itemId, object, "extraConditionList");
            else
                require(miniGames, condition->miniGameId, object, "extraConditionList");
        }
    }

    void checkPlacements(const ViewVo& view) const {
        requirePlaced(items, view.itemViewDataList, view, "itemViewDataList");
        requirePlaced(anims, view.animItemViewDataList, view, "animItemViewDataList");
        requirePlaced(labels, view.labelItemViewDataList, view, "labelItemViewDataList");
    }

    /// A placement's object is looked up whenever its view is entered or left, so it must name one.
    template <class Placements>
    static void requirePlaced(const IdSet& known, const Placements& placements, const ViewVo& view,
                              std::string_view key) {
        // The empty id is refused here first, because require() would let it through.
        for (const auto& placement : placements) {
            if (placement->id.empty())
                refuseLevelData(view.json, key, "a placement has no id");
            require(known, placement->id, view, key);
        }
    }

    // Must stay the first field: the id sets below are initialized from it, in order of
    // declaration.
    const LevelVo& level;
    const IdSet items = idsOf(level.itemList);
    const IdSet anims = idsOf(level.animItemList);
    const IdSet labels = idsOf(level.labelItemList);
    const IdSet miniGames = idsOf(level.miniGameList);
    IdSet views;
};

} // namespace

// The lists are read with apiVersion, which therefore has to be declared above them in the class.
LevelVo::LevelVo(const Value& file)
    : CommonVo(withItemsReversed(file)),
      movementHistory(make<HistoryVo>(requiredKey(json, "movementHistory"))),
      locationList(readList<LocationVo>(requiredKey(json, "locationList"), apiVersion)),
      itemList(readItems(json["itemList"], apiVersion)),
      soundItemList(readList<SoundItemVo>(json["soundItemList"], apiVersion)),
      animItemList(readList<AnimItemVo>(json["animItemList"], apiVersion)),
      labelItemList(readList<LabelItemVo>(json["labelItemList"])),
      scenarioItemList(readList<ScenarioItemVo>(json["scenarioItemList"])),
      miniGameList(readList<MiniGameVo>(json["miniGameList"], apiVersion)) {
    // Needs every list to be filled, hence its place in the body. If it throws, no LevelVo comes
    // into being.
    ReferenceCheck(*this).run();
}

std::string locationNotFound(const std::string& id) {
    return formatText("Location '{}' not found!", id);
}

} // namespace escape
