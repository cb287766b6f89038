/// Puts values into the texts of the locale tables.
#pragma once

#include "escape/Prelude.h"

namespace escape {

/// Replaces the first "${name}" of a text, if it has one.
inline std::string fillIn(std::string text, std::string_view name, const Value& value) {
    const std::string mark = formatText("${{{}}}", name);
    if (const size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), formatText("{}", value));
    return text;
}

} // namespace escape
