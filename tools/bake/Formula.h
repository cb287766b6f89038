/// The `{...}` holes in a drawing's attributes: names and a little arithmetic.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// The value of a name, or null.
using Lookup = std::function<const std::string*(const std::string&)>;

/// The text with every hole filled in. The seed alone decides what `rand` gives.
std::string fillIn(std::string_view text, const Lookup& lookup, size_t seed);

} // namespace bake
