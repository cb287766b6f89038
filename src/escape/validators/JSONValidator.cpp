/*
 * Checks a record's keys against a list and throws at the first stranger.
 */
#include "escape/validators/JSONValidator.h"

namespace escape {

void JSONValidator::validate(const Value& json, std::initializer_list<std::string_view> allowedKeys) {
    if (json.isNull())
        throw Error("JSON is null!");
    // Only the top level is checked; nested records are not entered.
    for (const auto& [key, value] : json.record()) {
        if (ranges::find(allowedKeys, key) == allowedKeys.end())
            throw Error("Invalid json property: {}", key);
    }
}

} // namespace escape
