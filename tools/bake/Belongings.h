/// The things that the player carries, each fitted to an inventory cell and to its close-up.
#pragma once

#include "Movie.h"

namespace bake {

struct Belongings {
    std::vector<LonePicture> cells, closeUps;

    /// The things are already painted at the size at which they were drawn.
    Belongings(const std::vector<LonePicture>& things, const Cache& cache);

    static std::string cellSymbol(const std::string& itemId) { return "inventory." + itemId; }
    /// The atlas's two files, named from the level's folder; none for a level without things.
    Files closeUpAtlas() const;
};

} // namespace bake
