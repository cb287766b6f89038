#include "escape/models/minigame/MiniGameVo.h"

namespace escape {
namespace {

/// Far more than any lock shows; drawing two thousand million digits would exhaust the memory.
constexpr int maxRandomDigits = 1000;

/// "1.0" has one record; "2.0" has a list of them, in which a later one overrides an earlier one.
Texts readGuard(const Value& guards, std::string_view name, const std::string& apiVersion) {
    if (apiVersion == ApiVersion::API_VERSION_10)
        return guards[name].toTexts();
    Texts ids;
    if (apiVersion == ApiVersion::API_VERSION_20) {
        for (const Value& guard : guards.list())
            ids = optionalTexts(guard[name]).value_or(ids);
    }
    return ids;
}

} // namespace

CorrectValueType correctValueTypeFromName(const std::string& name) {
    if (name != "digit")
        throw Error("Invalid Enum name: {}", name);
    return CorrectValueType::DIGIT;
}

CorrectValueRandomVo::CorrectValueRandomVo(const Value& record) : CommonVo(record) {
    if (count <= 0)
        throw Error("Count should be > 0!");
    if (count > maxRandomDigits)
        throw Error("Count should be <= {}!", maxRandomDigits);
}

CompleteGuardsVo::CompleteGuardsVo(const Value& guards, const std::string& apiVersion)
    : CommonVo(guards),
      collectedItems(readGuard(guards, "collectedItems", apiVersion)),
      unlockedItems(readGuard(guards, "unlockedItems", apiVersion)),
      enabledItems(readGuard(guards, "enabledItems", apiVersion)),
      consumedItems(readGuard(guards, "consumedItems", apiVersion)),
      enabledAnimItems(readGuard(guards, "enabledAnimItems", apiVersion)) {}

MiniGameVo::MiniGameVo(const Value& record, const std::string& apiVersion)
    : CommonVo(record),
      onComplete(readAction(record, "onComplete", apiVersion)),
      completeGuards(make<CompleteGuardsVo>(record["completeGuards"], apiVersion)) {}

} // namespace escape
