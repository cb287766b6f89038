/// Reading a level and writing its snapshot, by the number of its items.
#include "escape/models/level/ILevelModel.h"
#include "escape/models/level/LevelVo.h"
#include "framework/factory/AppFactory.h"

#include <benchmark/benchmark.h>

namespace {

using namespace escape;

constexpr int itemsInAView = 20;

std::string itemId(int index) {
    return formatText("item_{}", index);
}

/// Each item waits for the one before it.
Record itemRecord(int index, const std::string& viewId) {
    // Item 5 waits for item_4 to be unlocked. Item 0 has no predecessor, and max(0, -1) makes it
    // name itself.
    const Record condition{{"type", "unlock"}, {"itemId", itemId(std::max(0, index - 1))}, {"locked", false}};
    const List onTouch{Record{{"changeItemsState", List{Record{{"itemId", itemId(index)}}}}},
                       Record{{"unlockItems", Texts{itemId(index)}}}};
    return {{"id", itemId(index)}, {"placedOnView", viewId}, {"collectable", index % 4 == 0},
            {"stateCount", 2},     {"onTouch", onTouch},     {"extraConditionList", List{condition}}};
}

Record placementRecord(int index) {
    const Record transform{{"x", index}, {"y", 100}, {"width", 90}, {"height", 90}};
    return {{"id", itemId(index)}, {"assetId", itemId(index)}, {"transform", transform}};
}

std::string levelText(int itemCount) {
    List items;
    List locations;
    for (int first = 0; first < itemCount; first += itemsInAView) {
        // The size is read before the new location is added, so numbering starts at room_0, which
        // the level names as its current location.
        const std::string room = formatText("room_{}", locations.size());
        List placements;
        // Always fills a whole view, so a count that is not a multiple of 20 is rounded up: 30
        // would give 40 items. The counts used here, 200 and 2000, give exactly 10 and 100 rooms.
        for (int index = first; index < first + itemsInAView; ++index) {
            items.push_back(itemRecord(index, room + "_0"));
            placements.push_back(placementRecord(index));
        }
        const Record view{{"id", room + "_0"}, {"itemViewDataList", placements}};
        locations.push_back(Record{{"id", room}, {"viewList", List{view}}});
    }
    return toJson(Record{{"apiVersion", "2.0"},
                         {"id", "bench"},
                         {"currentLocationId", "room_0"},
                         {"movementHistory", Record{}},
                         {"locationList", locations},
                         {"itemList", items}});
}

/// A level from its text to its initial state, and disposed again.
class StartedLevel {
public:
    explicit StartedLevel(const std::string& text) {
        // The factory itself and the parsed level are mapped before the model is requested, so
        // that both can be found while it is being created.
        factory->mapToValue<IAppFactoryImmutable>(factory, "modelFactory");
        factory->mapToValue<LevelVo>(make<LevelVo>(parseJson(text)));
        model = factory->getInstance<ILevelModel>();
        model->resetToInitial();
    }

    ~StartedLevel() {
        // The model goes first, while the factory that created it still exists.
        model->disposeWithAllChildren();
        factory->dispose();
    }

    Ref<ILevelModel> model;

private:
    Ref<AppFactory> factory = make<AppFactory>();
};

void load(benchmark::State& timing) {
    registerEscapeClasses(ClassRegistry::instance());
    // Built once outside the loop, so that writing the text does not count.
    const std::string text = levelText(static_cast<int>(timing.range()));
    // The object lives for one pass only, so the time covers parsing, creation, the reset and the
    // disposal.
    for (auto _ : timing)
        const StartedLevel level(text);
}

/// As far as the text that the store receives.
void snapshot(benchmark::State& timing) {
    registerEscapeClasses(ClassRegistry::instance());
    // Started once and only read afterwards, which leaves just the snapshot and its conversion to
    // JSON in the timing.
    const StartedLevel level(levelText(static_cast<int>(timing.range())));
    for (auto _ : timing)
        benchmark::DoNotOptimize(toJson(level.model->snapshot()));
}

} // namespace

// The two sizes are a factor of ten apart, so a cost that grows faster than the number of items
// stands out.
BENCHMARK(load)->Name("Level/load")->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(snapshot)->Name("Level/snapshot")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
