/*
 * Checks how level JSON becomes data objects and models, and which input is refused. Broken pieces
 * are put into the small level and must fail in start() with a message that names the object and
 * key. Other tests look at the order of items and placements and at the vertices kept for a state.
 * The last ones build actions and completion guards directly, where the API version passed along
 * with the JSON decides how a record is read.
 */
#include "escape/models/level/SmallLevel.h"

namespace escape {
namespace {

using LevelData = LevelTest;

// The version matters as much as the text: "2.0" is used with a list of units, "1.0" with one flat
// record.
Ref<ActionVo> actionOf(const char* text, const char* apiVersion) {
    return make<ActionVo>(parseJson(text), apiVersion);
}

TEST_F(LevelData, BrokenDataIsRefusedWithItsObjectAndKey) {
    // Wraps one placement in a location with a single view, so a case needs to spell out only the
    // faulty part. The closing text has to match the brackets opened before the placement.
    const auto studyWith = [](std::string placement) {
        return R"({"locationList": [{"id": "study", "viewList": [{"id": "study_0", "itemViewDataList": [)" + placement +
               "]}]}]}";
    };
    // The expected texts are fragments, some cut off in the middle of a key, because HasSubstr
    // looks for them anywhere in the message. A defaultViewIndex of 1 fails as the location has
    // one view, index 0, and a count is bounded on both sides: left out it is too small, 2e9 is
    // too large.
    const std::pair<std::string, const char*> cases[]{
        {R"({"itemList": null})", "'study', key 'itemList'"},
        {R"({"movementHistory": null})", "'study', key 'movementHistory'"},
        {R"({"currentLocationId": "attic"})", "Location 'attic' not found!"},
        {R"({"locationList": [{"id": "study"}]})", "'study', key 'viewList'"},
        {R"({"locationList": [{"id": "study", "defaultViewIndex": 1, "viewList": [{}]}]})", "key 'defaultViewIndex'"},
        {studyWith(R"({"id": "key"})"), "'key', key 'transform'"},
        {studyWith(R"({"id": "key", "transform": {"vertexList": [{}, {"state": 2}]}})"), "'key', key 'vertexList'"},
        {studyWith(R"({"id": "key", "transform": {"vertexList": [{"state": -1}]}})"), "'key', key 'vertexList'"},
        {studyWith(R"({"id": "ghost", "transform": {}})"), "'study_0', key 'itemViewDataList'"},
        {studyWith(R"({"transform": {}})"), "'study_0', key 'itemViewDataList': a placement has no id"},
        {R"({"itemList": [{"id": "a", "onTouch": [{"toLocation": "x", "lockItems": []}]}]})", "'a', key 'onTouch'"},
        {R"({"itemList": [{"id": "a", "placedOnView": "attic_0"}]})", "'a', key 'placedOnView'"},
        {R"({"itemList": [{"id": "a", "showCorrectResultOfMiniGame": "x"}]})", "key 'showCorrectResultOfMiniGame'"},
        {R"({"itemList": [{"id": "a", "qualifiedVoClass": "String"}]})", "'a', key 'qualifiedVoClass'"},
        {R"({"itemList": [{"id": "a", "qualifiedModelClass": "x.Y"}]})", "'a', key 'qualifiedModelClass'"},
        {R"({"animItemList": [{"id": "a", "extraConditionList": [{"itemId": "x"}]}]})", "'a', key 'extraCondition"},
        {R"({"itemList": [{"id": "a", "extraConditionList": [{"miniGameId": "x"}]}]})", "'a', key 'extraCondition"},
        {R"({"miniGameList": [{"correctValueIsRandom": {"type": "word", "count": 1}}]})", "Invalid Enum name: word"},
        {R"({"miniGameList": [{"correctValueIsRandom": {"type": "digit"}}]})", "Count should be > 0!"},
        {R"({"miniGameList": [{"correctValueIsRandom": {"type": "digit", "count": 2e9}}]})", "Count should be <="},
    };
    for (const auto& [changes, error] : cases) {
        // Built outside errorOf(), so that the message checked can only come from start().
        const auto level = smallLevel(changes);
        EXPECT_THAT(errorOf([&] { start(level); }), HasSubstr(error)) << changes;
    }
}

TEST_F(LevelData, ItemsAndPlacementsAreReversedSoTheLastOfAnIdIsFound) {
    // Reversal makes the later entry of an id the first one met: a, b, a, c becomes c, a, b, a,
    // and a search for "a" stops at the one with 5 states. Likewise the placement without
    // isDuplicate is met before its duplicate.
    start(smallLevel(R"({
        "itemList": [{"id": "a", "stateCount": 2}, {"id": "b"}, {"id": "a", "stateCount": 5}, {"id": "c"}],
        "locationList": [{"id": "study", "viewList": [{"id": "study_0", "itemViewDataList": [
            {"id": "a", "transform": {}, "isDuplicate": true}, {"id": "a", "transform": {}}, {"id": "b", "transform": {}}]}]}]
    })"));
    EXPECT_THAT(level->itemIdList(), ElementsAre("c", "a", "b", "a"));
    EXPECT_EQ(item("a")->stateCount(), 5);

    const auto view = level->getViewById("study_0");
    EXPECT_EQ(view->itemList().front()->id(), "b");
    EXPECT_FALSE(view->getItemViewModelById("a")->isDuplicate());
    // "c" is an item of the level but not placed on this view, so the view answers null, as the
    // level does for the unknown "d".
    EXPECT_EQ(view->getItemViewModelById("c"), nullptr);
    EXPECT_EQ(item("d"), nullptr);
    EXPECT_THAT(log.lines, Contains("Item not found: d"));
}

// State 0 occurs in two separate runs, x 1 and 2 and later x 5. The later run replaces the earlier
// one instead of extending it, so only 5 is left. A state without vertices, even a negative one,
// gives an empty list.
TEST_F(LevelData, EachStateKeepsItsLastRunOfVertices) {
    const auto transform = factory->getInstance<ITransformModel>(make<TransformVo>(parseJson(R"({"vertexList": [
        {"x": 1}, {"x": 2}, {"x": 3, "state": 1}, {"x": 4, "state": 1}, {"x": 5, "state": 0}]})")));
    const auto xsOf = [&](int state) {
        std::vector<double> xs;
        for (const auto& vertex : transform->getVerticesOfStateImmutable(state))
            xs.push_back(vertex->x());
        return xs;
    };
    EXPECT_THAT(xsOf(0), ElementsAre(5));
    EXPECT_THAT(xsOf(1), ElementsAre(3, 4));
    EXPECT_THAT(xsOf(2), IsEmpty());
    EXPECT_THAT(xsOf(-1), IsEmpty());
}

TEST(Actions, UnitsKeepTheirOrderAndTakeOnlyValuesOfTheRightKind) {
    const auto action = actionOf(R"([
        {"withItemId": "key", "unlockItems": ["door", 7]}, {"unlockItems": "door"}, {"toPrevLocation": 1},
        {"toLocation": 3}, {"withItemId": "key", "lockItems": null}, {"changeBg": {"viewId": "hall_0"}},
        {"changeItemsState": [{"itemId": "dial"}, {"itemId": "dial", "state": 0}]}])",
                                 "2.0");
    const auto& units = *action->actionUnitList;
    // ASSERT rather than EXPECT, as the lines below index up to 6 and must not run on a shorter
    // list.
    ASSERT_EQ(units.size(), 7);
    EXPECT_EQ(units[0].withItemId, "key");
    // Inside a list the number 7 becomes text, but a bare "door" in place of a list gives no ids
    // at all.
    EXPECT_THAT(units[0].ids, ElementsAre("door", "7"));
    EXPECT_THAT(units[1].ids, IsEmpty());
    // No conversion takes place in a unit: 1 is not taken as true, nor 3 as a location id. Such a
    // unit still keeps its place in the list, so the indexes match the JSON.
    EXPECT_FALSE(units[2].flag);
    EXPECT_EQ(units[3].text, std::nullopt);
    EXPECT_EQ(units[4].type, "");
    EXPECT_EQ(units[5].changeBg->bgIndex, 0);
    // A missing state is -1, which keeps it apart from a state of 0 that was asked for.
    EXPECT_EQ(units[6].changeItemsState[0]->state, -1);
    EXPECT_EQ(units[6].changeItemsState[1]->state, 0);
}

TEST(Actions, AFlatRecordConvertsItsValuesAndKnowsNoToggles) {
    const char* text = R"({"toPrevLocation": 1, "toLocation": 3, "enableDisableItems": ["lamp"], "changeBg": 0})";
    const auto action = actionOf(text, "1.0");
    EXPECT_FALSE(action->actionUnitList);
    // Unlike a unit in a list, the flat record converts: 1 counts as true and 3 becomes "3".
    // enableDisableItems is not read here even though it holds a proper list.
    EXPECT_TRUE(action->flat(ActionUnitVo::TO_PREV_LOCATION).flag);
    EXPECT_EQ(action->flat(ActionUnitVo::TO_LOCATION).text, "3");
    EXPECT_THAT(action->flat(ActionUnitVo::ENABLE_DISABLE_ITEMS).ids, IsEmpty());
    EXPECT_EQ(action->flat(ActionUnitVo::CHANGE_BG).changeBg, nullptr);
    EXPECT_EQ(action->setUserCoins, -1);
    // The same text under version 3.0 leaves the flag unset, so the conversion depends on the
    // version and not on the shape of the JSON.
    EXPECT_FALSE(actionOf(text, "3.0")->flat(ActionUnitVo::TO_PREV_LOCATION).flag);
}

TEST(CompleteGuards, ALaterRecordOverridesAnEarlierOne) {
    const auto listed = make<CompleteGuardsVo>(
        parseJson(R"([{"collectedItems": ["a"], "enabledItems": ["b"]}, {"collectedItems": ["c"]}])"), "2.0");
    // Overriding goes key by key: "c" replaces "a" instead of joining it, while enabledItems,
    // which the second record does not mention, survives from the first.
    EXPECT_THAT(listed->collectedItems, ElementsAre("c"));
    EXPECT_THAT(listed->enabledItems, ElementsAre("b"));
    EXPECT_THAT(make<CompleteGuardsVo>(parseJson(R"({"consumedItems": ["a"]})"), "1.0")->consumedItems,
                ElementsAre("a"));
}

} // namespace
} // namespace escape
