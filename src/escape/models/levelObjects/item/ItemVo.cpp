/*
 * Builds the parts of an item's record that take several keys or the API version. The two action
 * readers are called by member initializers while the object is still being constructed.
 */
#include "escape/models/levelObjects/item/ItemVo.h"

namespace escape {
namespace {

std::optional<Texts> readUnlockList(const Value& item) {
    const Value& single = item["unlocksItem"];
    const Value& several = item["unlocksItems"];
    if (single.isNull() && several.isNull())
        return std::nullopt;
    Texts ids = several.toTexts();
    // The single id goes in front: "a" with ["b", "c"] gives a, b, c, and repeats are kept.
    if (single.truthy())
        ids.insert(ids.begin(), single.toText());
    return ids;
}

} // namespace

ItemVo::ItemVo(const Value& record, const std::string& version)
    : LevelObjectVo(record),
      apiVersion(version),
      localeDependant(version == ApiVersion::API_VERSION_10 ? record["localeDependant"].optionalText() : std::nullopt),
      unlocksItems(readUnlockList(record)),
      barCode(oneOrMoreTexts(record["barCode"])) {}

ItemVo::~ItemVo() = default;

Ref<ActionVo> ItemVo::action(std::string_view key) const {
    return readAction(json, key, apiVersion);
}

Ref<ActionVo> ItemVo::presentAction(std::string_view key) const {
    return readPartOf(json, key, [&] { return readOptional<ActionVo>(json[key], apiVersion); });
}

} // namespace escape
