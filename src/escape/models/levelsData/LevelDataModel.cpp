/*
 * Holds the player's standing on one level and converts it to and from its stored record. Stored
 * counts pass through a clamp, whereas values set during play are taken as given.
 */
#include "escape/models/levelsData/LevelDataModel.h"

namespace escape {
namespace {

/// Far above any real count, and low enough that sums of damaged records cannot overflow.
int storedCount(const Value& stored, int absent = 0) {
    // For example, -3 becomes 0 and 5,000,000 becomes 1,000,000.
    return std::clamp(stored.intOr(absent), 0, 1'000'000);
}

} // namespace

Value LevelDataModel::snapshot() const {
    return Record{{"id", id()},
                  {"isComplete", isComplete_},
                  {"completeRating", completeRating_},
                  {"collectedStarsCount", collectedStarsCount_},
                  {"completeTimes", completeTimes_},
                  {"unlocked", !locked_}};
}

IAppObjectModel& LevelDataModel::setSnapshot(const Value& record) {
    isComplete_ = record["isComplete"].truthy();
    // Only ever opens the level: a record without either flag leaves the lock as it was.
    if (isComplete_ || record["unlocked"].truthy())
        locked_ = false;
    completeRating_ = storedCount(record["completeRating"]);
    collectedStarsCount_ = storedCount(record["collectedStarsCount"]);
    // A record without this count keeps the present one, while the two above fall to 0.
    completeTimes_ = storedCount(record["completeTimes"], completeTimes_);
    return *this;
}

ILevelDataModel& LevelDataModel::setLocked(bool value, bool dispatch) {
    // The new value is stored in either case; only the message depends on a real change and on
    // dispatch.
    if (std::exchange(locked_, value) != value && dispatch)
        bubbleMessage(LevelDataModelMessage::LEVEL_LOCKED_CHANGED);
    return *this;
}

ILevelDataModel& LevelDataModel::setComplete(bool complete, int rating) {
    isComplete_ = complete;
    // Replaces the old rating even with a lower one, so keeping the best is up to the caller.
    completeRating_ = rating;
    ++completeTimes_;
    return *this;
}

ILevelDataModel& LevelDataModel::setCollectedStarsCount(int stars) {
    change(collectedStarsCount_, stars, LevelDataModelMessage::LEVEL_STARS_CHANGED);
    return *this;
}

} // namespace escape
