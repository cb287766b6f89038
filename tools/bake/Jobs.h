/// Decides from each source's name what is to be made of it.
#pragma once

#include "Cache.h"

namespace bake {

struct Job {
    fs::path source;
    /// Gives files named from the folder that holds the source.
    std::function<Files()> run;
};

std::vector<Job> jobsFor(const fs::path& assets, const Cache& cache);

} // namespace bake
