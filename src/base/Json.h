/// JSON text to Value and back.
#pragma once

#include "base/Value.h"

namespace base {

inline constexpr size_t maxJsonDepth = 256;

/// Throws an Error with the line and column for text that is not JSON, and for nesting deeper than maxJsonDepth.
Value parseJson(std::string_view text);

enum class JsonLayout { Compact, Indented };

/// Records keep their key order. NaN and infinities are written as null; an object or a class throws.
std::string toJson(const Value& value, JsonLayout layout = JsonLayout::Compact);

} // namespace base
