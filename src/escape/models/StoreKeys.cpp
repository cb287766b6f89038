/*
 * Works out whose entries fill the store, by cutting the user's id from the end of each key and
 * counting the ids.
 */
#include "escape/models/StoreKeys.h"

#include <map>

namespace escape::storeKeys {
namespace {

std::optional<std::string> userOf(const std::string& key) {
    static const std::string profilePrefix = prefix + "user_";
    static const std::string snapshotMark = "_snapshot_";
    // Without this exclusion the userId key would read as the profile of a user called "id".
    if (!key.starts_with(prefix) || key == userId || key == settings)
        return std::nullopt;
    // The last mark counts, so a level id that contains the same text does not cut the key too
    // early.
    if (const size_t mark = key.rfind(snapshotMark); mark != std::string::npos)
        return key.substr(mark + snapshotMark.size());
    if (key.starts_with(profilePrefix))
        return key.substr(profilePrefix.size());
    return std::nullopt;
}

} // namespace

std::optional<std::string> mostFrequentUser(const std::vector<std::string>& keys) {
    std::map<std::string, int> counts;
    for (const auto& key : keys)
        if (const auto user = userOf(key); user && !user->empty())
            ++counts[*user];
    std::optional<std::string> frequent;
    int most = 0;
    // The map runs in ascending order of id, and an equal count replaces the earlier one: "a" and
    // "b" with two keys each give "b".
    for (const auto& [user, count] : counts)
        if (count >= most)
            std::tie(frequent, most) = std::pair(user, count);
    return frequent;
}

} // namespace escape::storeKeys
