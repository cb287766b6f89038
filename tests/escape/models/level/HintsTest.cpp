/*
 * Checks how a hint is chosen for the state a level is in. load() turns JSON entries into a hint
 * list model, holds() narrows that to a single hint and asks whether findSuitableHint() accepts
 * it, and the tests follow the choice through setSuitableHint(), purchase and snapshot. The
 * fixture's constructor starts the level, so its items can be changed before a list is loaded.
 */
#include "escape/models/level/SmallLevel.h"

#include "escape/models/hint/HintListModel.h"

namespace escape {
namespace {

class Hints : public LevelTest {
protected:
    Hints() { start(); }

    Ref<IHintListModel> load(const std::string& entries) {
        factory->mapToValue<HintListVo>(make<HintListVo>(parseJson(R"({"hintList": [)" + entries + "]}")));
        return watch<IHintListModel>();
    }

    // The text may hold several conditions separated by commas; the hint is found only if all of
    // them are met.
    bool holds(const std::string& condition) {
        return load(R"({"action": {}, "conditionList": [)" + condition + "]}")->findSuitableHint(*level) != nullptr;
    }
};

TEST_F(Hints, AConditionTestsOnlyTheFirstKindThatItNames) {
    level->itemCollected(item("key"));
    item("drawer")->setCurrentState(2);
    EXPECT_FALSE(holds(R"({"inMiniGame": "safe"})"));
    // No progress is stored yet, so even an expected null fails. Once there is a record, a null
    // for its absent key "other" matches.
    EXPECT_FALSE(holds(R"({"miniGameId": "safe", "progressSnapshot": {"dial": null}})"));

    level->setCurrentMiniGame(level->getMiniGameById("safe"));
    level->currentMiniGame()->setProgressSnapshot(parseJson(R"({"dial": "3", "lit": 1, "pins": [1]})"));
    // One kind settles a condition: in the first case the item's flags do, and the unmet inView is
    // ignored. purchased is tested on top of that. Progress is compared loosely, so 3 matches "3"
    // and true matches 1, but lists of equal content do not match.
    const std::pair<const char*, bool> cases[]{
        {R"({"itemId": "key", "collected": true, "consumed": false, "enabled": false, "inView": "cellar_0"})", true},
        {R"({"itemId": "key", "stateChanged": true})", false},
        {R"({"itemId": "drawer", "locked": true, "stateChanged": true, "currentState": 2, "currentStateNot": 1})",
         true},
        {R"({"itemId": "drawer", "currentStateNot": 2})", false},
        {R"({"inView": "study_0", "inMiniGame": "other"})", true},
        {R"({"inView": "study_0"}, {"inView": "study_1"})", false},
        {R"({"inView": "study_0", "purchased": true})", false},
        {R"({"inMiniGame": "safe", "miniGameId": "safe", "completed": true})", true},
        {R"({"miniGameId": "safe", "completed": true})", false},
        {R"({"miniGameId": "safe", "progressSnapshot": {"dial": 3, "lit": true, "other": null}})", true},
        {R"({"miniGameId": "safe", "progressSnapshot": {"dial": 4}})", false},
        {R"({"miniGameId": "safe", "progressSnapshot": {"pins": [1]}})", false},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(holds(condition), expected) << condition;
}

TEST_F(Hints, TheFirstSuitableHintWinsUntilItsPurchaseExcludesIt) {
    const auto hints =
        load(R"({"id": 1, "price": 3, "action": {"showText": "a"}, "conditionList": [{"purchased": false}]},
                               {"id": 2, "action": {"executeCommandAlias": "minigame_exit"}})");
    // Picking hint 1 a second time sends no event. Buying it makes it free and breaks its own
    // condition, so the third pick lands on hint 2.
    const auto pick = [&] { return hints->setSuitableHint(hints->findSuitableHint(*level)).suitableHint(); };
    EXPECT_EQ(pick()->price(), 3);
    EXPECT_EQ(pick()->setPurchased(true).price(), 0);
    EXPECT_TRUE(pick()->isCommands());
    EXPECT_THAT(heard(), ElementsAre("SUITABLE_HINT_CHANGED", "PURCHASED_CHANGED", "SUITABLE_HINT_CHANGED"));
}

TEST_F(Hints, AnyPriceCapIsOneCoin) {
    // The 5 does not let a price of 3 through: it becomes 1, while a free hint stays free.
    factory->mapToValue<int>(5, "maxHintPrice");
    const auto hints = load(R"({"id": 1, "price": 3, "action": {}}, {"id": 2, "price": 0, "action": {}})");
    EXPECT_EQ(hints->getModelById(1)->price(), 1);
    EXPECT_EQ(hints->getModelById(2)->price(), 0);
}

TEST_F(Hints, AStoredHintThatTheFileHasLostIsSkipped) {
    const auto hints = load(R"({"id": 1, "action": {}}, {"id": 2, "action": {}})");
    // The unknown id 9 does not stop the entry after it from being applied, and hint 1, absent
    // from the record, stays unbought.
    hints->setSnapshot(parseJson(R"({"hintList": [{"id": 9, "purchased": true}, {"id": 2, "purchased": true}]})"));
    EXPECT_EQ(toJson(hints->snapshot()), R"({"hintList":[{"id":1,"purchased":false},{"id":2,"purchased":true}]})");
    EXPECT_EQ(errorOf([&] { hints->getModelById(9); }), "Hint id not found: 9");
}

TEST_F(Hints, BrokenEntriesAreNamed) {
    EXPECT_EQ(errorOf([&] { load(R"({"cost": 1})"); }), "Invalid json property: cost");
    EXPECT_EQ(errorOf([&] { load(R"({"id": 4})"); }), "Hint 4 has no action!");
    for (const auto& [condition, fault] :
         {std::pair{R"({"itemId": "ghost"})", "Invalid item id in hints.json: ghost"},
          {R"({"miniGameId": "ghost"})", "Invalid minigame id in hints.json: ghost"}}) {
        // An unknown id passes load() and comes to light when the condition is evaluated: suits()
        // throws, whereas findSuitableHint() moves on to the next hint. Doubled braces in the
        // format text stand for single ones.
        const auto hints =
            load(formatText(R"({{"id": 3, "action": {{}}, "conditionList": [{}]}}, {{"action": {{}}}})", condition));
        EXPECT_EQ(errorOf([&] { hints->list().front()->suits(*level); }), fault);
        EXPECT_EQ(hints->findSuitableHint(*level), hints->list().back()) << "passed over";
    }
}

} // namespace
} // namespace escape
