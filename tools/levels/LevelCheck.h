/// Finds what a baked level's data names and the game would not find.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace levels {

/// One line for each fault of each playable level in the catalogue, as "levels/level_0/config.json: no item 'door'".
std::vector<std::string> checkLevels(const std::filesystem::path& appFolder);

} // namespace levels
