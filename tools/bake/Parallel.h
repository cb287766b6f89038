/// Spreads independent work over the machine's cores.
#pragma once

#include <functional>

namespace bake {

/// Calls `work` with every index below `count`. Calls may nest: they share one budget of threads.
/// Throws the error of the lowest index that failed.
void inParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace bake
