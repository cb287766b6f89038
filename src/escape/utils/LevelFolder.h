/// Where the files of the level being played are: in the expansion file when one is mounted.
#pragma once

#include "escape/Prelude.h"

namespace escape {

/// Its fields are injected with those of its owner: `LevelFolder levelFolder{this};`
class LevelFolder {
public:
    explicit LevelFolder(Injectable* owner)
        : levelId(owner, "levelId"),
          baseAssetsPath(owner, "baseAssetsPath"),
          obbBaseAssetsPath(owner, "obbBaseAssetsPath", Optional) {}

    std::string pathOf(std::string_view file) const { return pathBelow(*baseAssetsPath, file); }
    /// Without an expansion file this is the game's own folder, wherever the other assets come from.
    std::string installedPathOf(std::string_view file) const { return pathBelow("./", file); }

private:
    std::string pathBelow(const std::string& base, std::string_view file) const {
        const std::string levels = obbBaseAssetsPath->empty() ? base + "levels/" : *obbBaseAssetsPath;
        return formatText("{}{}/{}", levels, *levelId, file);
    }

    Autowired<std::string> levelId;
    Autowired<std::string> baseAssetsPath;
    Autowired<std::string> obbBaseAssetsPath;
};

} // namespace escape
