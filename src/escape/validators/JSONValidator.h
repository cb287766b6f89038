/// Catches misspelt keys in hand-written data.
#pragma once

#include "escape/Prelude.h"

namespace escape {

struct JSONValidator {
    /// Throws for none, and for the first key that is not allowed.
    static void validate(const Value& json, std::initializer_list<std::string_view> allowedKeys);
};

} // namespace escape
