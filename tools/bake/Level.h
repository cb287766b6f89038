/// A level's item bundle, close-up atlas and configuration, which all come from the same drawings.
#pragma once

#include "Cache.h"
#include "Drawings.h"

namespace bake {

struct LevelSources {
    fs::path configPath;
    /// Empty while the level has no configuration yet.
    std::string config;
    std::map<std::string, Element> views;
    std::vector<Element> inventory, bundle;

    LevelSources(const fs::path& folder, Drawings& drawings);

    /// All that the result depends on.
    std::string fingerprint() const;
    /// The files, named from the level's folder.
    Files bake(const Drawings& drawings, const Cache& cache) const;
};

/// Fails, naming the file, unless the text is JSON.
void checkJson(const fs::path& path, const std::string& text);

} // namespace bake
