/*
 * Rejects a hint's record that has unknown keys or no action before its fields are read, and
 * compares a mini-game's recorded state with the one that a condition expects.
 */
#include "escape/models/hint/HintVo.h"

#include "escape/validators/JSONValidator.h"

namespace escape {
namespace {

Value validated(const Value& entry) {
    JSONValidator::validate(entry, {"id", "price", "description", "conditionList", "action"});
    if (entry["action"].isNull())
        throw Error("Hint {} has no action!", entry["id"]);
    return entry;
}

// An expected list or record matches nothing, since only plain values are compared.
bool matches(const Value& expected, const Value& actual) {
    return !expected.isList() && !expected.isRecord() && expected.looselyEquals(actual);
}

} // namespace

bool HintConditionVo::checkMiniGameSnapshot(const Value& progress) const {
    // One differing key is a mismatch, and empty progress differs from any expected key.
    return ranges::any_of(progressSnapshot.record(), [&](const Record::Member& expected) {
        return progress.record().empty() || !matches(expected.second, progress[expected.first]);
    });
}

// validated() runs before the base and the fields are built, so a bad record throws before a field
// initializer reads it.
HintVo::HintVo(const Value& entry) : CommonVo(validated(entry)), actionVo(make<HintActionVo>(entry["action"])) {}

} // namespace escape
