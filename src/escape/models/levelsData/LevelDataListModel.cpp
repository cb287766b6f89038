/*
 * Builds one model per catalogue entry, in file order, and keeps the selected level. Position in
 * that order decides chapter borders, the next level and what a completion unlocks. Snapshots are
 * written from the offered levels plus the carried records, and a restore sorts stored records
 * back into those two groups. init() has to run first, because it fills the lists and the
 * selection that the other methods read.
 */
#include "escape/models/levelsData/LevelDataListModel.h"

namespace escape {

void LevelDataListModel::init() {
    AbstractAppObjectModelImmutable::init();
    if (data_->items.empty())
        throw Error("The level catalogue lists no level");
    for (const auto& vo : data_->items) {
        // Two levels of one id would share their stored records, and the second would never be restored.
        if (find(vo->id))
            throw Error("The level catalogue lists the level '{}' twice", vo->id);
        addModel(items_.emplace_back(modelFactory->getInstance<ILevelDataModel>(vo)));
    }
    // Same levels in the same order as items_; neighbour() relies on this when it uses an index
    // found in one list to read the other.
    itemsImmutable_.assign(items_.begin(), items_.end());
    currentLevel_ = items_.front();
}

Value LevelDataListModel::snapshot() const {
    List levels;
    for (const auto& level : items_)
        if (!level->underConstruction())
            levels.push_back(level->snapshot());
    // Carried records go back in as they came, so storing progress here does not erase that of
    // levels not offered.
    levels.insert(levels.end(), carried_.begin(), carried_.end());
    return Record{{"currentLevelId", currentLevel_->id()}, {"levels", std::move(levels)}};
}

// Levels that the record does not mention keep their present state. Unlocking comes after the loop
// because it needs the restored completion of every level; the selection comes last.
IAppObjectModel& LevelDataListModel::setSnapshot(const Value& record) {
    for (const Value& stored : record["levels"].list()) {
        const auto level = find(stored["id"]);
        if (level && !level->underConstruction())
            level->setSnapshot(stored);
        else if (stored["id"].isText())
            carry(stored);
    }
    unlockLevelsAfterCompleted();
    if (const auto level = find(record["currentLevelId"]))
        setCurrentLevel(level);
    return *this;
}

// Holds one record per id: restoring a second time replaces the earlier record instead of storing
// the level twice.
void LevelDataListModel::carry(const Value& stored) {
    const auto same = ranges::find(carried_, stored["id"], [](const Value& level) { return level["id"]; });
    if (same == carried_.end())
        carried_.push_back(stored);
    else
        *same = stored;
}

// Opens a level that the record knows nothing about, for example one newly listed after a
// completed level. Starts at 1 because the first level has no predecessor, and sends no message,
// as dispatch stays false.
void LevelDataListModel::unlockLevelsAfterCompleted() {
    for (size_t index = 1; index < items_.size(); ++index)
        if (items_[index - 1]->isComplete())
            items_[index]->setLocked(false);
}

bool LevelDataListModel::isFirstLevelOfChapter(const Ref<ILevelDataModelImmutable>& level) const {
    const auto previous = neighbour(level, -1);
    return !previous || previous->chapter() != level->chapter();
}

bool LevelDataListModel::isLastLevelOfChapter(const Ref<ILevelDataModelImmutable>& level) const {
    const auto next = neighbour(level, 1);
    return !next || next->chapter() != level->chapter();
}

int LevelDataListModel::getTotalCollectedStarsCount(int chapter) const {
    return sumOverChapter(chapter, &ILevelDataModel::collectedStarsCount);
}

int LevelDataListModel::getTotalCompleteRatingStarsCount(int chapter) const {
    return sumOverChapter(chapter, &ILevelDataModel::completeRating);
}

int LevelDataListModel::getTotalStarsCount(int chapter) const {
    // The negated flag counts 1 for each level that is not under construction. With three levels
    // in the chapter, one of them under construction, and 5 stars each, the total is 5 * 2 = 10.
    return totalLevelStarsCount() * sumOverChapter(chapter, std::not_fn(&ILevelDataModel::underConstruction));
}

int LevelDataListModel::sumOverChapter(int chapter, const std::function<int(const ILevelDataModel&)>& count) const {
    int sum = 0;
    for (const auto& level : items_)
        if (level->chapter() == chapter)
            sum += count(*level);
    return sum;
}

ILevelDataListModel& LevelDataListModel::setCurrentLevel(const Ref<ILevelDataModel>& level) {
    change(currentLevel_, level, LevelDataListModelMessage::SELECTED_LEVEL_CHANGED);
    return *this;
}

Ref<ILevelDataModel> LevelDataListModel::getModelById(const std::string& id) const {
    if (auto level = find(id))
        return level;
    throw Error("Level id not found: {}", id);
}

ILevelDataListModel& LevelDataListModel::unlockLevel(const std::string& id, bool dispatch) {
    getModelById(id)->setLocked(false, dispatch);
    return *this;
}

Ref<ILevelDataModel> LevelDataListModel::nextLevel() const {
    if (!currentLevel_)
        throw Error("Current level is null!");
    return neighbour(currentLevel_, 1);
}

Ref<ILevelDataModel> LevelDataListModel::firstLockedLevel() const {
    // Searches in catalogue order and does not pass over levels under construction.
    const auto found = ranges::find_if(items_, &ILevelDataModel::locked);
    return found == items_.end() ? nullptr : *found;
}

Ref<ILevelDataModel> LevelDataListModel::find(const Value& id) const {
    const auto found = ranges::find(items_, id.text(), &ILevelDataModel::id);
    return found == items_.end() ? nullptr : *found;
}

Ref<ILevelDataModel> LevelDataListModel::neighbour(const Ref<ILevelDataModelImmutable>& level, int step) const {
    // The index is signed so that a step before the first level gives -1 and fails the range
    // check. With three levels, stepping 1 from index 2 gives 3, which is also none. The level
    // must be one of this list, as it is found by comparing references.
    const auto index = ranges::find(itemsImmutable_, level) - itemsImmutable_.begin() + step;
    return index >= 0 && index < std::ssize(items_) ? items_[static_cast<size_t>(index)] : nullptr;
}

} // namespace escape
