/*
 * Keeps the collected stars in the order found, plus the id of the star whose screen is open.
 * Collecting sets that id and starSeen() clears it; the snapshot stores it, so that
 * announceStarOnScreen() can repeat the message after a restore.
 */
#include "escape/models/levelObjects/star/LevelStarListModel.h"

namespace escape {

Value LevelStarModel::snapshot() const {
    return Record{{"id", starId}};
}

IAppObjectModel& LevelStarModel::setSnapshot(const Value& record) {
    starId = record["id"].textOr(starId);
    return *this;
}

bool LevelStarListModel::isStarCollected(const std::string& id) const {
    return ranges::any_of(stars, [&](const auto& star) { return star->id() == id; });
}

ILevelStarListModel& LevelStarListModel::starCollected(const std::string& id) {
    append(id);
    onScreen = id;
    bubbleMessage(LevelStarListModelMessage::STAR_COLLECTED, Record{{"starId", id}});
    return *this;
}

ILevelStarListModel& LevelStarListModel::starSeen() {
    onScreen.reset();
    return *this;
}

void LevelStarListModel::announceStarOnScreen() {
    // The id may come from a stored record whose star list lacks it, so it is checked against the
    // stars held.
    if (onScreen && isStarCollected(*onScreen))
        bubbleMessage(LevelStarListModelMessage::STAR_COLLECTED, Record{{"starId", *onScreen}});
}

Value LevelStarListModel::snapshot() const {
    Record record{{"starList", snapshotsOf(stars)}};
    if (onScreen)
        record.set("starOnScreen", *onScreen);
    return record;
}

IAppObjectModel& LevelStarListModel::setSnapshot(const Value& record) {
    for (const Value& star : record["starList"].list()) {
        // Asking for each entry anew also drops an id that the record lists twice, since the first
        // one is already appended.
        if (const auto id = star["id"].optionalText(); id && !isStarCollected(*id))
            append(*id);
    }
    if (const auto id = record["starOnScreen"].optionalText())
        onScreen = *id;
    return *this;
}

void LevelStarListModel::append(const std::string& id) {
    stars.push_back(modelFactory->getInstance<ILevelStarModel>(id));
}

} // namespace escape
