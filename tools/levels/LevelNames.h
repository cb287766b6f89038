/// Everything that a level's data may name, gathered from the baked files.
#pragma once

#include "devkit/assets/reels/library/LibraryDescription.h"
#include "escape/models/level/LevelVo.h"
#include "escape/models/locale/TextTable.h"

#include <filesystem>

namespace levels {

using namespace escape;

Value readJson(const std::filesystem::path& file);

enum class Kind {
    Item,
    Animation,
    Label,
    SoundItem,
    ScenarioItem,
    MiniGame,
    AnyObject,
    Location,
    View,
    Symbol,
    CloseUp,
    Picture,
    Video,
    Sound,
    Scenario,
    Text,
    Class,
    Alias,
};

class LevelNames {
public:
    /// Throws when the level cannot be read at all.
    LevelNames(std::filesystem::path appFolder, const std::string& levelId);

    /// What is wrong with the name, as "no item 'door'", or none.
    OptionalText faultOf(Kind kind, const std::string& name) const;

    bool hasFile(const std::string& inLevelFolder) const { return std::filesystem::exists(folder / inLevelFolder); }
    bool hasLayer(const std::string& movie, const std::string& layer) const;
    const Texts& languages() const { return texts_.codes; }

    const std::filesystem::path folder;
    const Ref<LevelVo> level;

private:
    void gatherObjects();
    void gatherSymbols();
    void gatherCloseUps();
    bool exists(Kind kind, const std::string& name) const;
    OptionalText faultOfText(const std::string& key) const;

    std::filesystem::path appFolder_;
    TextTable texts_;
    LibraryDescription library_;
    std::set<std::pair<Kind, std::string>> listed_;
};

} // namespace levels
