/*
 * Turns the two data formats of an action into the same units. One vocabulary table says which
 * field of a unit a key fills and whether flat "1.0" records may use it. "2.0" lists pass through
 * readUnits(), which is strict about types and keeps the order; "1.0" records pass through
 * readFlatRecord(), which converts values and is read back key by key with flat().
 */
#include "escape/models/common/ActionVo.h"

namespace escape {
namespace {

using Unit = ActionUnitVo;

// Selects the field that storeValue() fills, so a new kind needs a case there.
enum class Holds { Ids, Text, Flag, ItemStates, Background };
enum class Versions { Both, Only20 };

struct ActionWord {
    Unit::Key key;
    Holds holds = Holds::Ids;
    Versions versions = Versions::Both;
};

// An entry that gives only a key lists ids and is valid in both versions.
constexpr ActionWord vocabulary[]{
    {Unit::CLEAR_MOVEMENT_HISTORY, Holds::Flag},
    {Unit::SET_PREV_LOCATION, Holds::Text},
    {Unit::SHOW_SCENARIO, Holds::Text},
    {Unit::ENABLE_ITEMS},
    {Unit::DISABLE_ITEMS},
    {Unit::ENABLE_DISABLE_ITEMS, Holds::Ids, Versions::Only20},
    {Unit::UNLOCK_ITEMS},
    {Unit::LOCK_ITEMS},
    {Unit::CHANGE_ITEMS_STATE, Holds::ItemStates},
    {Unit::CONSUME_ITEMS},
    {Unit::COLLECT_ITEMS},
    {Unit::COLLECT_STARS},
    {Unit::MAKE_TOUCHABLE_ITEMS},
    {Unit::MAKE_UNTOUCHABLE_ITEMS},
    {Unit::ENABLE_SOUND_ITEMS},
    {Unit::DISABLE_SOUND_ITEMS},
    {Unit::ENABLE_DISABLE_SOUND_ITEMS, Holds::Ids, Versions::Only20},
    {Unit::PLAY_SOUND_ITEMS},
    {Unit::STOP_SOUND_ITEMS},
    {Unit::ENABLE_LABEL_ITEMS},
    {Unit::DISABLE_LABEL_ITEMS},
    {Unit::ENABLE_DISABLE_LABEL_ITEMS, Holds::Ids, Versions::Only20},
    {Unit::ENABLE_ANIM_ITEMS},
    {Unit::DISABLE_ANIM_ITEMS},
    {Unit::ENABLE_DISABLE_ANIM_ITEMS, Holds::Ids, Versions::Only20},
    {Unit::PLAY_ANIM_ITEMS},
    {Unit::STOP_ANIM_ITEMS},
    {Unit::TO_LOCATION, Holds::Text},
    {Unit::TO_PREV_LOCATION, Holds::Flag},
    {Unit::COMPLETE_LEVEL, Holds::Flag},
    {Unit::LAUNCH_MINIGAME, Holds::Text},
    {Unit::CHANGE_BG, Holds::Background},
};

const ActionWord* findWord(Unit::Key key) {
    const auto found = ranges::find(vocabulary, key, &ActionWord::key);
    return found == std::end(vocabulary) ? nullptr : found;
}

void storeValue(Unit& unit, Holds holds, const Value& value) {
    switch (holds) {
    case Holds::Ids: unit.ids = value.toTexts(); break;
    case Holds::Text: unit.text = value.optionalText(); break;
    case Holds::Flag: unit.flag = value.truthy(); break;
    case Holds::ItemStates: unit.changeItemsState = readList<ItemStateVo>(value); break;
    case Holds::Background: unit.changeBg = make<ChangeBgVo>(value); break;
    }
}

/// "2.0" converts nothing to a text or a truth value.
bool suitsUnit(Holds holds, const Value& value) {
    // A mismatch leaves the field at its default while the unit keeps its type: "completeLevel": 1
    // gives a unit whose flag is false.
    return holds == Holds::Text ? value.isText() : holds != Holds::Flag || value.isBool();
}

void specify(Unit& unit, const std::string& key, const Value& value) {
    // A unit holds one action, so a second key is an error in the data. Unknown keys count too, as
    // the type is set before the vocabulary is consulted.
    if (!unit.type.empty())
        throw Error("one unit has both '{}' and '{}'", unit.type, key);
    unit.type = key;
    if (const ActionWord* word = findWord(key); word && suitsUnit(word->holds, value))
        storeValue(unit, word->holds, value);
}

std::vector<Unit> readUnits(const Value& action) {
    std::vector<Unit> units;
    for (const Value& element : action.list()) {
        // Every element yields a unit, even one without an action key, whose type stays empty.
        Unit& unit = units.emplace_back(Unit{.withItemId = element[Unit::WITH_ITEM].optionalText()});
        for (const auto& [key, value] : element.record()) {
            // The item condition is not an action, and a null value does not count as a second
            // key.
            if (key != Unit::WITH_ITEM && value.present())
                specify(unit, key, value);
        }
    }
    return units;
}

std::vector<Unit> readFlatRecord(const Value& action) {
    std::vector<Unit> units;
    for (const auto& [key, value] : action.record()) {
        const ActionWord* word = findWord(key);
        // False, zero or otherwise falsy values mean that the action is not wanted, so
        // "completeLevel": false makes no unit. Text keys are exempt and make a unit with whatever
        // text the value yields.
        if (word && word->versions == Versions::Both && (value.truthy() || word->holds == Holds::Text))
            storeValue(units.emplace_back(Unit{.type = key}), word->holds, value);
    }
    return units;
}

} // namespace

// Any other version leaves no unit list and no flat units.
ActionVo::ActionVo(const Value& action, const std::string& apiVersion)
    : CommonVo(action),
      actionUnitList(apiVersion == ApiVersion::API_VERSION_20 ? std::optional(readUnits(action)) : std::nullopt),
      setUserCoins(apiVersion == ApiVersion::API_VERSION_10 ? action["setUserCoins"].intOr(keepCoins) : 0),
      flatUnits(apiVersion == ApiVersion::API_VERSION_10 ? readFlatRecord(action) : std::vector<Unit>()) {}

const ActionUnitVo& ActionVo::flat(ActionUnitVo::Key key) const {
    // Static, because the function returns a reference that has to outlive the call.
    static const Unit empty;
    const auto found = ranges::find(flatUnits, key, &Unit::type);
    return found == flatUnits.end() ? empty : *found;
}

Ref<ActionVo> readAction(const Value& owner, std::string_view key, const std::string& apiVersion) {
    return readPartOf(owner, key, [&] { return readTruthy<ActionVo>(owner[key], apiVersion); });
}

void announceAction(IMessageDispatcher& model, Enum message, const Ref<ActionVo>& action,
                    const OptionalText& targetItemId) {
    if (!action)
        return;
    Record data{{"actionVo", action}};
    // The key is set only when there is a target, so listeners must expect it to be absent.
    if (targetItemId)
        data.set("targetItemId", *targetItemId);
    model.bubbleMessage(message, std::move(data));
}

} // namespace escape
