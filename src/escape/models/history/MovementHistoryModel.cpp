/*
 * Keeps the locations as a stack whose top is the end of the list: leaving a location pushes its
 * id, and going back pops it. Only clear() sends a message; the other changes, a restored snapshot
 * included, are silent.
 */
#include "escape/models/history/MovementHistoryModel.h"

namespace escape {

OptionalText MovementHistoryModel::prevLocationId() const {
    return locationIds.empty() ? OptionalText() : locationIds.back();
}

IMovementHistoryModel& MovementHistoryModel::addLocationId(const std::string& locationId) {
    locationIds.push_back(locationId);
    return *this;
}

OptionalText MovementHistoryModel::getAndRemovePrevLocationId() {
    // Copied out first, because the pop destroys the stored text.
    OptionalText top = prevLocationId();
    if (top)
        locationIds.pop_back();
    return top;
}

IMovementHistoryModel& MovementHistoryModel::changePrevLocationTo(const std::string& locationId) {
    // back() on an empty list is undefined, hence the test.
    if (hasPrevLocation())
        locationIds.back() = locationId;
    return *this;
}

IMovementHistoryModel& MovementHistoryModel::clear() {
    locationIds.clear();
    bubbleMessage(MovementHistoryMessage::HISTORY_CLEARED);
    return *this;
}

Value MovementHistoryModel::snapshot() const {
    return Record{{"locationIdList", locationIds}};
}

IAppObjectModel& MovementHistoryModel::setSnapshot(const Value& record) {
    locationIds = record["locationIdList"].toTexts();
    return *this;
}

} // namespace escape
