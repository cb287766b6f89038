/// What one tap costs: the interaction, its actions, the pick of a hint and the committed save. And what a move in a
/// lock costs: its progress handed to the mini-game, the pick of a hint and the save at the end of the event.
#include "devkit/save/LocalCacheSaveModel.h"
#include "escape/commands/game/LevelProgressCommands.h"
#include "escape/contexts/GameCommandTable.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/level/LevelVo.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/state/StateModel.h"
#include "escape/models/time/SessionPlayTimeModel.h"
#include "escape/models/user/IUserModel.h"
#include "escape/views/mediators/GameViewMessages.h"
#include "framework/factory/AppFactory.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

using namespace escape;

constexpr int hintCount = 30;

std::string leverId(int index) {
    return "lever_" + std::to_string(index);
}

/// One room of levers, each of which switches itself and its neighbour.
Value roomOfLevers(int count) {
    List items;
    List placements;
    for (int index = 0; index < count; ++index) {
        const List switched{Record{{"itemId", leverId(index)}}, Record{{"itemId", leverId((index + 1) % count)}}};
        const List onTouch{Record{{"changeItemsState", switched}}};
        items.push_back(
            Record{{"id", leverId(index)}, {"placedOnView", "room_0"}, {"stateCount", 3}, {"onTouch", onTouch}});
        placements.push_back(Record{{"id", leverId(index)}, {"transform", Record()}});
    }
    const List views{Record{{"id", "room_0"}, {"itemViewDataList", placements}}};
    return Record{{"apiVersion", "2.0"},
                  {"id", "levers"},
                  {"currentLocationId", "room"},
                  {"movementHistory", Record()},
                  {"locationList", List{Record{{"id", "room"}, {"viewList", views}}}},
                  {"itemList", items},
                  {"miniGameList", List{Record{{"id", "safe"}, {"type", "BigTableLockUI"}}}}};
}

/// None of them ever suits, so every pick tests them all.
Value unsuitableHints(int leverCount) {
    List hints;
    for (int id = 0; id < hintCount; ++id) {
        const std::string lever = leverId(id * leverCount / hintCount);
        const List conditions{Record{{"itemId", lever}, {"enabled", true}},
                              Record{{"itemId", lever}, {"locked", true}}};
        hints.push_back(Record{{"id", id}, {"conditionList", conditions}, {"action", Record{{"showText", "pull"}}}});
    }
    return Record{{"hintList", hints}};
}

/// The game's command table and the models that a tap reaches, without screens.
class LeverContext final : public AbstractContext {
public:
    explicit LeverContext(int leverCount) : leverCount(leverCount) {}

    void init() override {
        AbstractContext::init();
        factory->mapToValue<IAppFactoryImmutable>(factory.get(), "modelFactory");
        factory->mapToValue<std::string>("levers", "levelId");
        factory->mapToValue<int>(3, "userModelInitialCoins");
        factory->mapToValue<LevelVo>(make<LevelVo>(roomOfLevers(leverCount)));
        factory->mapToValue<HintListVo>(make<HintListVo>(unsuitableHints(leverCount)));
        factory->mapToValue<ISaveModel>(make<LocalCacheSaveModel>(), "localSaveModel");
        create<ILevelModel, IHintListModel, IScenarioPlayerModel, ISessionPlayTimeModel, IStateModel, IAppModel,
               IUserModel>();
        mapGameCommands(*this);
        factory->getInstance<ILevelModel>()->resetToInitial();
        addView(scene);
    }

    void tap(const std::string& id) { scene->bubbleMessage(ViewViewMessage::ITEM_CLICKED, Record{{"id", id}}); }

    void openLock() {
        const auto level = factory->getInstance<ILevelModel>();
        level->setCurrentMiniGame(level->getMiniGameById("safe"));
    }

    /// As the host hands a screen's progress on, and the game context stores the level once the event is over.
    void moveLock(int move) {
        const List frames{move % 10, move / 10 % 10, move / 100 % 10, 0};
        scene->bubbleMessage(MiniGameViewMessage::UPDATE_PROGRESS,
                             Record{{"progressSnapshot", Record{{"currentValue", frames}}}});
        executeCommand<SaveLevelChangesCommand>();
    }

private:
    template <class... Models>
    void create() {
        (addModel(factory->mapToValue<Models>(factory->getInstance<Models>()).template getInstance<Models>()), ...);
    }

    const int leverCount;
    const Ref<IView> scene = make<AbstractView>();
};

/// Plays `act` once per iteration on a room of `timing.range()` levers.
template <class Act>
void measure(benchmark::State& timing, Act act) {
    const auto scratch = std::filesystem::temp_directory_path() / "larkmont-bench";
    Runtime game({.dataDir = scratch, .offScreen = true, .seed = 1});
    registerFrameworkClasses(ClassRegistry::instance());
    registerEscapeClasses(ClassRegistry::instance());
    ClassRegistry::instance().package("bench").add<LeverContext>();

    const int count = static_cast<int>(timing.range());
    const auto factory = make<AppFactory>();
    factory->mapToValue<IAppFactory>(factory);
    const auto context = factory->getInstance<LeverContext>(count);

    const auto printing = Log::redirect([](LogChannel, const std::string&) {});
    int next = 0;
    for (auto _ : timing)
        act(*context, next++, count);
    Log::redirect(printing);

    context->disposeWithAllChildren();
    factory->dispose();
}

void tap(benchmark::State& timing) {
    measure(timing, [](LeverContext& context, int next, int count) { context.tap(leverId(next % count)); });
}

void lockMove(benchmark::State& timing) {
    measure(timing, [](LeverContext& context, int next, int) {
        if (next == 0)
            context.openLock();
        context.moveLock(next + 1);
    });
}

} // namespace

BENCHMARK(tap)->Name("Tap")->Arg(200)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lockMove)->Name("LockMove")->Arg(200)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
