#include "escape/models/level/LevelModel.h"

#include <unordered_set>

namespace escape {
namespace {

/// The id becomes the name of a file whose steps are run, and a snapshot may come from the cloud or from a file.
OptionalText plainScenarioId(const Value& field) {
    const std::string id = field.textOr("");
    const auto isSpecial = [](unsigned char letter) {
        return letter < ' ' || std::string_view("/\\:%?#").find(letter) != std::string_view::npos;
    };
    const bool isPlain = !id.empty() && id != "." && id != ".." && ranges::none_of(id, isSpecial);
    return isPlain ? OptionalText(id) : std::nullopt;
}

/// Hands each record to the model that `find` gives for its id, if any.
template <class Model>
void restoreEach(const Value& records, const LevelModel& level,
                 Ref<Model> (LevelModel::*find)(const std::string&) const) {
    for (const Value& record : records.list()) {
        if (const auto model = (level.*find)(record["id"].textOr("")))
            model->setSnapshot(record);
    }
}

} // namespace

Value LevelModel::snapshot() const {
    // Counting changes nothing that a snapshot holds, but the progress bar waits to be told.
    const_cast<LevelModel&>(*this).countProgress();
    Record snapshot{{"id", id()},
                    {"movementHistory", history->snapshot()},
                    {"currentLocationId", location->id()},
                    {"totalPlayTime", playTime},
                    {"currentScenarioId", scenarioId},
                    {"progress", countedProgress},
                    {"locationList", snapshotsOf(locations.all())},
                    {"soundItemList", snapshotsOf(sounds.all())},
                    {"animItemList", snapshotsOf(anims.all())},
                    {"itemList", snapshotsOf(items.all())},
                    {"miniGameList", snapshotsOf(miniGames.all())}};
    // Only a walkthrough carried on from where the player stopped has a step to keep.
    if (scenarioId && scenarioStep > 0)
        snapshot.set("currentScenarioStep", scenarioStep);
    return snapshot;
}

OptionalText LevelModel::snapshotFault(const Value& record) const {
    if (!record["movementHistory"].isRecord())
        return "Level snapshot has no movementHistory!";

    Texts locationIds;
    for (const Value& entry : record["locationList"].list())
        locationIds.push_back(entry["id"].toText());
    locationIds.push_back(record["currentLocationId"].toText());

    const auto unknown = ranges::find_if(locationIds, [&](const auto& named) { return !locations.find(named); });
    return unknown == locationIds.end() ? OptionalText() : locationNotFound(*unknown);
}

IAppObjectModel& LevelModel::setSnapshot(const Value& record) {
    if (const OptionalText fault = snapshotFault(record))
        throw Error(*fault);

    if (const double stored = record["totalPlayTime"].toNumber(); std::isfinite(stored))
        playTime = stored;
    history->setSnapshot(record["movementHistory"]);
    fillSelectionSlot(nullptr);

    // Mini-games go before the items that show their answers.
    restoreEach(record["miniGameList"], *this, &LevelModel::getMiniGameById);
    restoreEach(record["soundItemList"], *this, &LevelModel::getSoundItemById);
    restoreEach(record["animItemList"], *this, &LevelModel::getAnimItemById);
    restoreItems(record["itemList"]);
    restoreLocations(record["locationList"]);

    location = requireLocation(record["currentLocationId"].toText());
    location->invalidate();
    // The walkthrough that the snapshot names starts as it is set, from the step that the snapshot gives.
    scenarioId = plainScenarioId(record["currentScenarioId"]);
    scenarioStep = std::max(record["currentScenarioStep"].toInt(), 0);
    setCurrentScenarioId(scenarioId);
    countProgress();
    bubbleMessage(LevelModelMessage::SNAPSHOT_SETTED);
    return *this;
}

ILevelModel& LevelModel::resetToInitial() {
    setSnapshot(data->json);
    return *this;
}

void LevelModel::restoreItems(const Value& records) {
    inventory.clear();
    std::unordered_set<const IItemModel*> held;
    for (const Value& record : records.list()) {
        const auto item = getItemById(record["id"].textOr(""));
        if (!item)
            continue;
        item->setSnapshot(record);
        showMiniGameAnswer(*item);
        if (item->selected())
            fillSelectionSlot(item);
        if (item->collected() && !item->consumed() && held.insert(item.get()).second)
            inventory.push_back(item);
    }
    sortInventory();
}

void LevelModel::restoreLocations(const Value& records) {
    if (records.present())
        return restoreEach(records, *this, &LevelModel::requireLocation);
    for (const auto& each : locations.all())
        each->gotoViewIndex(each->defaultViewIndex(), false);
}

} // namespace escape
