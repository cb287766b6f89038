#include "escape/models/cloud/CloudSnapshot.h"

namespace escape {
namespace {

/// Each slot costs two writes and a search, so a hostile record must not hold millions.
constexpr size_t maxLevels = 1000;

/// Counts, ratings and shares of progress are never negative.
bool isCountOrAbsent(const Value& value) {
    return value.isNull() || (value.isNumber() && value.toNumber() >= 0);
}

bool isRecordOrAbsent(const Value& value) {
    return value.isNull() || value.isRecord();
}

bool isListOf(const Value& value, bool (*isElement)(const Value&)) {
    return value.isNull() ||
           (value.isList() && value.list().size() <= maxLevels && ranges::all_of(value.list(), isElement));
}

bool hasNumbers(const Value& record, std::initializer_list<const char*> keys) {
    return isRecordOrAbsent(record) &&
           ranges::all_of(keys, [&](const char* key) { return isCountOrAbsent(record[key]); });
}

bool isProfile(const Value& user) {
    return hasNumbers(user, {"coins", "totalRewardedAdsWatched", "totalLvlCompleteInterstitialAdsWatched",
                             "totalMainMenuInterstitialAdsWatched", "totalTotalHintsBought", "addCoinsTimeLeft"});
}

bool isLevelRecord(const Value& level) {
    return hasNumbers(level, {"completeRating", "collectedStarsCount", "completeTimes"});
}

bool isSlot(const Value& slot) {
    return hasNumbers(slot, {"progress"}) && isRecordOrAbsent(slot["hints"]);
}

enum class Ahead { Neither, Local, Cloud };

/// A side that lacks a piece loses to the side that has it.
Ahead byPresence(const Value& cloud, const Value& local) {
    if (cloud.present() == local.present())
        return Ahead::Neither;
    return cloud.present() ? Ahead::Cloud : Ahead::Local;
}

/// False when either is missing.
bool exceeds(const Value& left, const Value& right) {
    return left.toNumber() > right.toNumber();
}

Value getLevelById(const Value& levels, const Value& id) {
    log("getLevelById: " + id.toText());
    const auto found = ranges::find(levels.list(), id, [](const Value& level) { return level["id"]; });
    return found == levels.list().end() ? Value() : *found;
}

bool hasCompletedMore(const Value& levels, const Value& otherLevels) {
    return ranges::any_of(levels.list(), [&](const Value& level) {
        const Value other = level.present() ? getLevelById(otherLevels, level["id"]) : Value();
        return other.present() && ((level["isComplete"].truthy() && !other["isComplete"].truthy()) ||
                                   exceeds(level["completeTimes"], other["completeTimes"]));
    });
}

Ahead compareGames(const Value& cloud, const Value& local) {
    for (const Ahead ahead : {byPresence(cloud, local), byPresence(cloud["levels"], local["levels"])})
        if (ahead != Ahead::Neither)
            return ahead;
    if (hasCompletedMore(cloud["levels"], local["levels"]))
        return Ahead::Cloud;
    return hasCompletedMore(local["levels"], cloud["levels"]) ? Ahead::Local : Ahead::Neither;
}

Ahead compareProfiles(const Value& cloud, const Value& local) {
    if (cloud.isNull() || local.isNull())
        return byPresence(cloud, local);
    Ahead ahead = Ahead::Neither;
    for (const char* counter : {"totalTotalHintsBought", "totalRewardedAdsWatched"}) {
        if (exceeds(cloud[counter], local[counter]))
            return Ahead::Cloud;
        if (cloud[counter].toNumber() != local[counter].toNumber())
            ahead = Ahead::Local;
    }
    return ahead;
}

Ahead compareSlots(const Value& cloud, const Value& local) {
    if (cloud.isNull() || local.isNull())
        return cloud.present() ? Ahead::Cloud : Ahead::Local;
    for (size_t index = 0; index < cloud.list().size(); ++index) {
        const Value& slot = cloud.at(index);
        if (slot["progress"].isNull())
            continue;
        const Value other = slot["id"].present() ? getLevelById(local, slot["id"]) : local.at(index);
        if (other["progress"].isNull() || exceeds(slot["progress"], other["progress"])) {
            log(other["progress"].isNull() ? "r3.1" : "r3.2");
            return Ahead::Cloud;
        }
    }
    return Ahead::Local;
}

} // namespace

bool isWellFormedCloudSnapshot(const Value& snapshot) {
    return snapshot.isRecord() && isProfile(snapshot["user"]) && isRecordOrAbsent(snapshot["game"]) &&
           isListOf(snapshot["game"]["levels"], isLevelRecord) && isListOf(snapshot["levels"], isSlot);
}

bool isCloudAhead(const Value& cloud, const Value& local) {
    struct Stage {
        const char* key;
        Ahead (*compare)(const Value& cloud, const Value& local);
        const char* trace;
    };
    for (const auto& [key, compare, trace] :
         {Stage{"game", compareGames, "1"}, Stage{"user", compareProfiles, "2"}, Stage{"levels", compareSlots, "3"}}) {
        if (const Ahead ahead = compare(cloud[key], local[key]); ahead != Ahead::Neither) {
            log(formatText("{}{}", ahead == Ahead::Cloud ? "r" : "", trace));
            return ahead == Ahead::Cloud;
        }
    }
    return false;
}

} // namespace escape
