/// The place of a call, taken as a default argument, for log lines that name their caller.
#pragma once

#if __has_include(<source_location>)
#include <source_location>
#endif

namespace base {

#if __has_include(<source_location>)
using CallSite = std::source_location;
inline constexpr bool callSitesNameFunctions = true;
#else
/// Where the library has no source location, the compiler cannot give a caller's class either: the name is empty,
/// and lines go without the prefix.
struct CallSite {
    static constexpr CallSite current() noexcept { return {}; }
    constexpr const char* function_name() const noexcept { return ""; }
};
inline constexpr bool callSitesNameFunctions = false;
#endif

} // namespace base
