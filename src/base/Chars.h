/// Reading a number that fills a whole text, in the plain form of data and scripts, whatever the C library's locale.
#pragma once

#include <optional>
#include <string_view>

namespace base {

/// "-1.5", "2e3", ".5": digits with an optional leading minus, point and exponent, and nothing else: no blanks, no
/// "+", no hexadecimal. None for anything else, and for a number too large to hold.
std::optional<double> numberFromChars(std::string_view text);

} // namespace base
