/// Bakes a folder of sources into the folder that the game reads.
#pragma once

#include "Cache.h"

namespace bake {

struct Report {
    /// The files that changed, named from the application's folder.
    std::vector<std::string> written;
    std::vector<std::string> mistakes;
};

/// A source with a mistake does not hold up the others. Files whose sources have gone are removed.
Report bakeAll(const fs::path& assets, const fs::path& app, const Cache& cache);

} // namespace bake
