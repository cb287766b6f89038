/// The one exception type of the program.
#pragma once

#include "base/Text.h"

#include <stdexcept>

namespace base {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}

    /// `throw Error("Item not found: {}", id);`
    template <class First, class... Rest>
    Error(std::string_view pattern, const First& first, const Rest&... rest)
        : Error(formatText(pattern, first, rest...)) {}
};

} // namespace base
