/// The names of the game's entries in the local store.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace escape::storeKeys {

inline const std::string prefix = "dravik_";
inline const std::string userId = prefix + "user_id";
inline const std::string settings = prefix + "settings_snapshot";

inline std::string snapshotOf(const std::string& what, const std::string& user) {
    return prefix + what + "_snapshot_" + user;
}

inline std::string profile(const std::string& user) {
    return prefix + "user_" + user;
}

inline std::string gameProgress(const std::string& user) {
    return snapshotOf("game_progress", user);
}

inline std::string videoLimit(const std::string& user) {
    return snapshotOf("video_limit", user);
}

inline std::string level(const std::string& levelId, const std::string& user) {
    return snapshotOf("level_" + levelId, user);
}

inline std::string stars(const std::string& levelId, const std::string& user) {
    return snapshotOf("stars_" + levelId, user);
}

inline std::string hints(const std::string& levelId, const std::string& user) {
    return snapshotOf("hints_" + levelId, user);
}

/// The user whose id ends the most of these keys, or none. Of two with as many, the later one.
std::optional<std::string> mostFrequentUser(const std::vector<std::string>& keys);

} // namespace escape::storeKeys
