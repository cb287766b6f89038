/*
 * Checks what the factory makes and hands out: new instances, pooled ones, singletons and filed
 * values, set up by calls or by JSON. Shelf notes the steps of its own creation, Candle tells
 * whether it is busy, and IGhost has no implementation to be found. The fixture's factory starts
 * empty in each test, so a value such as Shelf's required width must be filed before a shelf is
 * asked for.
 */
#include "Cellar.h"
#include "framework/factory/MappingConfigDictionary.h"

namespace cellar {
namespace {

using namespace support;

struct Shelf final : Injectable {
    // The defaults allow fewer arguments than three, and "bare" shows that no name was handed in.
    explicit Shelf(std::string name = "bare", int boards = 1, Ref<ILampModel> lamp = nullptr)
        : name(std::move(name)), boards(boards), lamp(std::move(lamp)) {}

    void postInject() override { steps.push_back("injected"); }
    // Reads width, so it works only after the injection; the recorded text proves the order.
    void init() override { steps.push_back(formatText("ready at {}", *width)); }

    std::string name;
    int boards;
    Ref<ILampModel> lamp;
    std::vector<std::string> steps;
    Autowired<int> width{this, "width"};
    Autowired<List> jars{this, "jars", Optional};
};

struct Candle final : virtual IProperties {
    // Exposes the flag by name, which is how a pool registered with "burning" can tell a busy
    // candle from a free one.
    Record properties() const override { return {{"burning", burning}}; }
    bool burning = false;
};

// Registered without an implementation. The lookup then tries the name without its leading I,
// which is why the expected error speaks of Ghost.
struct IGhost : virtual Object {
    virtual void haunt() = 0;
};

class Factory : public CellarTest {
protected:
    Factory() { package.add<Shelf, Candle, IGhost>(); }

    void configure(std::string_view json) { factory->appendMappingConfig(MappingConfigDictionary(parseJson(json))); }
};

TEST_F(Factory, ConstructsThenInjectsThenInitialises) {
    factory->mapToValue<int>(80, "width");
    const auto lamp = factory->getInstance<ILampModel>();
    // The items of a List are spread over the constructor's parameters, in order.
    const auto shelf = factory->getInstance<Shelf>(List{"oak", 3, lamp});
    EXPECT_EQ(std::tie(shelf->name, shelf->boards, shelf->lamp), std::tuple("oak", 3, lamp));
    EXPECT_THAT(shelf->steps, ElementsAre("injected", "ready at 80"));
    EXPECT_EQ(factory->getInstance<Shelf>("pine")->boards, 1);
    // An empty string on its own counts as no argument, so the default name stays.
    EXPECT_EQ(factory->getInstance<Shelf>("")->name, "bare");
    EXPECT_TRUE(factory->hasTypeMappingForType(classOf<ILampModel>));
}

TEST_F(Factory, AFiledZeroIsInjectedButNotHandedOut) {
    // The zero width satisfies the required field, while the filed NaN is passed over when asked
    // for directly and a plain 0 comes back.
    factory->mapToValue<int>(0, "width").mapToValue<double>(NaN, "ratio").mapToValue<List>({1}, "jars");
    const auto shelf = factory->getInstance<Shelf>();
    EXPECT_TRUE(shelf->width.isSet());
    EXPECT_EQ(factory->getInstance<double>({}, "ratio"), 0);

    // Injecting again after the value is gone resets the optional field to an empty list; the old
    // item does not stay.
    factory->unmapValue<List>("jars").injectDependencies(*shelf);
    EXPECT_THAT(*shelf->jars, IsEmpty());
}

TEST_F(Factory, PoolsHandOutTheirInstancesInTurnPassingOverTheBusy) {
    // The second registration changes nothing: the pool keeps its capacity of 3, as the error
    // after three busy candles shows.
    factory->registerPool(classOf<Candle>, 3, false, {}, "burning").registerPool(classOf<Candle>, 9);
    const auto next = [&] { return factory->getInstance<Candle>(); };
    const std::vector candles{next(), next(), next()};
    candles[1]->burning = true;
    // The turn goes round the pool: candle 0, past the burning 1 to 2, then back to 0.
    EXPECT_THAT((std::vector{next(), next(), next()}), ElementsAre(candles[0], candles[2], candles[0]));

    candles[0]->burning = candles[2]->burning = true;
    EXPECT_EQ(errorOf(next), "All objects in pool for [class Candle] are busy!");
    // With the other three still burning, the one added place must supply a candle not seen
    // before.
    factory->increasePoolCapacity(classOf<Candle>, 1);
    EXPECT_THAT(candles, Not(Contains(next())));
}

TEST_F(Factory, ASingletonLastsUntilRemovedAndYieldsToAFiledValue) {
    const auto first = factory->getSingleton<Candle>();
    EXPECT_EQ(factory->getSingleton<Candle>(), first);
    factory->removeSingleton(classOf<Candle>);
    EXPECT_NE(factory->getSingleton<Candle>(), first);
    // A filed value takes precedence over the singleton that the factory already holds.
    factory->mapToValue<Candle>(first);
    EXPECT_EQ(factory->getSingleton<Candle>(), first);
}

TEST_F(Factory, NamesTheCulpritOfEveryMisuse) {
    const std::string noWidth = "Cannot inject all required dependencies to '[class Shelf]'. "
                                "Instance mapping for 'int$width' not found!";
    // All entries share one factory and run in order, so each depends on what the earlier ones
    // left. The capacity question must precede the valid registration of the pool, and dispose
    // comes last because it ends the factory. A List filed as the int width fails with the same
    // text as no width at all, and List(11) is one argument over the limit.
    for (const auto& [misuse, text] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { factory->mapToType(classOf<Shelf>, {}); }, "Cannot map type to null type!"},
             {[&] { factory->mapToValue<Shelf>(nullptr); }, "Cannot map type to null value!"},
             {[&] { factory->getInstance<Shelf>(List(11)); },
              "getNewInstance supports maximum 10 constructor arguments."},
             {[&] { factory->getInstance<Shelf>(); }, noWidth},
             {[&] { factory->mapToValue(classOf<int>, List{}, "width").getInstance<Shelf>(); }, noWidth},
             {[&] { factory->getInstance<IGhost>(); }, "Class 'house.cellar.Ghost' is not registered"},
             {[&] { factory->registerPool(classOf<Candle>, 0); }, "Capacity should be > 0!"},
             {[&] { factory->getPoolCapacity(classOf<Candle>); },
              "Pool [class Candle]is not registered! Call registerPool."},
             {[&] { factory->registerPool(classOf<Candle>).getInstanceFromPool(classOf<Candle>); },
              "There are no objects in pool for [class Candle]!"},
             {[&] { configure(R"({"house.Attic": {"value": 1}})"); }, "Class 'house.Attic' is not registered"},
             {[&] { configure(R"({"house.cellar.ILampModel": {"newInstance": true}})"); },
              "Cannot map type to null value!"},
             {[&] { factory->dispose(), factory->dispose(); }, "Object already disposed!"},
         })
        EXPECT_EQ(errorOf(misuse), text);
}

TEST_F(Factory, LaterConfigurationOverridesKeyByKey) {
    // The part of the key after the second $ is dropped, so this entry and the next "int$width"
    // are the same key. For jars, the value wins over the implementation named beside it.
    configure(R"({"int$width$ignored": {"value": 10}, "Array$jars": {"value": [1, 2], "implementation": "Nothing"}})");
    configure(R"({"int$width": {"value": 12.7},
                  "house.cellar.ILampModel$spare": {"implementation": "house.cellar::LampModel", "newInstance": 1}})");

    const auto shelf = factory->getInstance<Shelf>();
    // The later 12.7 replaces the 10 and is cut to fit the int; jars, absent from the second
    // configuration, keeps its list.
    EXPECT_EQ(*shelf->width, 12);
    EXPECT_THAT(*shelf->jars, ElementsAre(1, 2));
    // Given as the number 1, newInstance does not make separate lamps: both calls return the same
    // one.
    EXPECT_EQ(factory->getInstance<ILampModel>({}, "spare"), factory->getInstance<ILampModel>({}, "spare"));
    EXPECT_THAT(log.lines, ElementsAre("'implementation' is not set in json!", "'implementation' is not set in json!",
                                       "Mapping 'house.cellar.ILampModel' to '[class LampModel]'"));
}

} // namespace
} // namespace cellar
