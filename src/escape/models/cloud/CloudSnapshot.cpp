/*
 * Validates, compares and merges progress records. The comparisons and merges do little type
 * checking of their own, so a cloud record has to pass isWellFormedCloudSnapshot() first.
 * isCloudAhead() then tells which side leads, and the functions in merge build what is kept of
 * both. Throughout, a missing piece is an ordinary case and reads as null.
 */
#include "escape/models/cloud/CloudSnapshot.h"

namespace escape {
namespace {

/// Each slot costs two writes and a search, so a hostile record must not hold millions.
constexpr size_t maxLevels = 1000;

/// Counts, ratings and shares of progress are never negative.
bool isCountOrAbsent(const Value& value) {
    // A NaN fails the comparison and is refused as well.
    return value.isNull() || (value.isNumber() && value.toNumber() >= 0);
}

bool isRecordOrAbsent(const Value& value) {
    return value.isNull() || value.isRecord();
}

// The size is tested before the elements are walked: 1000 elements pass, 1001 are refused unread.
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

// The hints must be a record because mergedHints() copies them as one.
bool isSlot(const Value& slot) {
    return hasNumbers(slot, {"progress"}) && isRecordOrAbsent(slot["hints"]);
}

// Neither leaves the decision to the next comparison.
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

// Gives the first element with the id, or a null value, so callers test the result for presence.
Value getLevelById(const Value& levels, const Value& id) {
    log("getLevelById: " + id.toText());
    const auto found = ranges::find(levels.list(), id, [](const Value& level) { return level["id"]; });
    return found == levels.list().end() ? Value() : *found;
}

// Counts only levels that both lists know; a level missing from the other list is no lead. Each
// side can lead on a different level, so this may hold in both directions, and the order of the
// calls decides.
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

// A cloud lead in either counter wins, even after a local lead in the first. With 2 hints and 9
// videos in the cloud against 3 and 5 here, the hints set Local, then the videos return Cloud.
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

// Never gives Neither: equal progress, or no slots on either side, counts as Local, so the cloud
// has to be strictly further somewhere.
Ahead compareSlots(const Value& cloud, const Value& local) {
    if (cloud.isNull() || local.isNull())
        return cloud.present() ? Ahead::Cloud : Ahead::Local;
    for (size_t index = 0; index < cloud.list().size(); ++index) {
        const Value& slot = cloud.at(index);
        if (slot["progress"].isNull())
            continue;
        // A slot that carries an id is matched by it; one without is matched by its position.
        const Value other = slot["id"].present() ? getLevelById(local, slot["id"]) : local.at(index);
        if (other["progress"].isNull() || exceeds(slot["progress"], other["progress"])) {
            log(other["progress"].isNull() ? "r3.1" : "r3.2");
            return Ahead::Cloud;
        }
    }
    return Ahead::Local;
}

// A tie keeps the left value, and null comes back only when both are null. The result refers to an
// argument, so it must be copied while that argument lives.
const Value& larger(const Value& left, const Value& right) {
    return exceeds(right, left) || left.isNull() ? right : left;
}

// For a level known to both sides only the keys listed here survive, so a new key of a level
// record has to be added here too. Flags are joined with "or", which means a completed or unlocked
// level never reverts.
Value mergedLevel(const Value& cloud, const Value& local) {
    Record level{{"id", local["id"]},
                 {"isComplete", cloud["isComplete"].truthy() || local["isComplete"].truthy()},
                 {"completeRating", larger(local["completeRating"], cloud["completeRating"])},
                 {"collectedStarsCount", larger(local["collectedStarsCount"], cloud["collectedStarsCount"])},
                 {"completeTimes", larger(local["completeTimes"], cloud["completeTimes"])},
                 {"unlocked", cloud["unlocked"].truthy() || local["unlocked"].truthy()}};
    // A count that neither side has is left out instead of being stored as null.
    for (const char* count : {"completeRating", "collectedStarsCount", "completeTimes"})
        if (level[count].isNull())
            level.erase(count);
    return level;
}

/// A list in which each element is found by its "id"; the local order comes first.
List mergedById(const Value& cloud, const Value& local, Value (*mergeOne)(const Value& cloud, const Value& local)) {
    List merged;
    for (const Value& element : local.list())
        if (element.isRecord())
            merged.push_back(element);
    // Cloud elements without an id are dropped, as nothing could match them, while local ones are
    // kept.
    for (const Value& element : cloud.list()) {
        if (!element.isRecord() || element["id"].isNull())
            continue;
        // The search covers cloud elements appended earlier, so a repeated cloud id is merged into
        // the first instead of being listed twice.
        const auto same = ranges::find(merged, element["id"], [](const Value& other) { return other["id"]; });
        if (same == merged.end())
            merged.push_back(element);
        else
            *same = mergeOne(element, *same);
    }
    return merged;
}

Value mergedHint(const Value& cloud, const Value& local) {
    return Record{{"id", local["id"]}, {"purchased", cloud["purchased"].truthy() || local["purchased"].truthy()}};
}

// Keys other than "hintList" come from the local record. When both sides are null the result is
// null, which mergedSlot() checks before setting it.
Value mergedHints(const Value& cloud, const Value& local) {
    if (cloud.isNull() || local.isNull())
        return cloud.present() ? cloud : local;
    return Record(local.record()).set("hintList", mergedById(cloud["hintList"], local["hintList"], mergedHint));
}

/// A slot without progress is behind any that has some.
double progressOf(const Value& slot) {
    // Valid progress is at least 0, so -1 lets even a slot with progress 0 win over one without
    // any.
    return slot["progress"].isNull() ? -1 : slot["progress"].toNumber();
}

Value mergedSlot(const Value& cloud, const Value& local) {
    if (cloud.isNull())
        return nullptr;
    // The slot is taken whole from one side and a tie stays local; only the hints are combined.
    // With 0.6 in the cloud and 0.4 here, the cloud's slot is kept along with the hints bought on
    // either side.
    const Value& further = local.isNull() || progressOf(cloud) > progressOf(local) ? cloud : local;
    Record slot = further.record();
    if (const Value hints = mergedHints(cloud["hints"], local["hints"]); hints.present())
        slot.set("hints", hints);
    return slot;
}

} // namespace

namespace merge {

bool takesCloudProfile(const Value& cloud, const Value& local) {
    return compareProfiles(cloud, local) == Ahead::Cloud;
}

Value games(const Value& cloud, const Value& local) {
    if (cloud.isNull() || local.isNull())
        return cloud.present() ? cloud : local;
    // Starting from the local record keeps its other keys; the cloud's current level only fills a
    // gap.
    Record game = local.record();
    if (game["currentLevelId"].isNull() && cloud["currentLevelId"].present())
        game.set("currentLevelId", cloud["currentLevelId"]);
    return game.set("levels", mergedById(cloud["levels"], local["levels"], mergedLevel));
}

// The position identifies the level, and the result is as long as the cloud's list: two cloud
// slots against five local ones give two entries.
Value slots(const Value& cloud, const Value& local) {
    List merged;
    for (size_t index = 0; index < cloud.list().size(); ++index)
        merged.push_back(mergedSlot(cloud.at(index), local.at(index)));
    return merged;
}

} // namespace merge

bool isWellFormedCloudSnapshot(const Value& snapshot) {
    // The order matters: each part is known to be a record or absent before anything inside it is
    // read.
    return snapshot.isRecord() && isProfile(snapshot["user"]) && isRecordOrAbsent(snapshot["game"]) &&
           isListOf(snapshot["game"]["levels"], isLevelRecord) && isListOf(snapshot["levels"], isSlot);
}

bool isCloudAhead(const Value& cloud, const Value& local) {
    struct Stage {
        const char* key;
        Ahead (*compare)(const Value& cloud, const Value& local);
        const char* trace;
    };
    // The stages run from the weightiest to the least. compareSlots() always decides, so a stage
    // placed after it would never be reached.
    for (const auto& [key, compare, trace] :
         {Stage{"game", compareGames, "1"}, Stage{"user", compareProfiles, "2"}, Stage{"levels", compareSlots, "3"}}) {
        if (const Ahead ahead = compare(cloud[key], local[key]); ahead != Ahead::Neither) {
            // The trace "r2" means that the cloud leads by its profile, and "2" that the device
            // does.
            log(formatText("{}{}", ahead == Ahead::Cloud ? "r" : "", trace));
            return ahead == Ahead::Cloud;
        }
    }
    return false;
}

} // namespace escape
