#include "escape/models/common/CommonVo.h"

namespace escape {

CommonVo::CommonVo(Value json) : json(std::move(json)) {}
CommonVo::~CommonVo() = default;

OptionalText truthyText(const Value& field) {
    return field.truthy() ? field.optionalText() : std::nullopt;
}

} // namespace escape
