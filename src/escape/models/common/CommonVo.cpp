/*
 * Reads optional fields of a JSON record, giving none where a value is missing.
 */
#include "escape/models/common/CommonVo.h"

namespace escape {

CommonVo::CommonVo(Value json) : json(std::move(json)) {}
CommonVo::~CommonVo() = default;

OptionalText truthyText(const Value& field) {
    return field.truthy() ? field.optionalText() : std::nullopt;
}

std::optional<Texts> optionalTexts(const Value& field) {
    return field.present() ? std::optional(field.toTexts()) : std::nullopt;
}

std::optional<Texts> oneOrMoreTexts(const Value& field) {
    // A lone "a" becomes the one-element list {"a"}. An absent field falls through to
    // optionalTexts, which gives none.
    return field.present() && !field.isList() ? Texts{field.toText()} : optionalTexts(field);
}

} // namespace escape
