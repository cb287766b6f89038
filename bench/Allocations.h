/// Counts the calling thread's allocations, for benchmarks that report them.
#pragma once

#include <cstddef>

namespace bench {

std::size_t allocationCount();

} // namespace bench
