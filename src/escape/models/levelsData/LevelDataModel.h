/// One level of the catalogue.
#pragma once

#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/levelsData/LevelDataVo.h"

namespace escape {

// Joins a level's fixed catalogue data with the player's changing progress. Id, chapter, average
// time and the construction and enabled flags are read straight from the shared record, while
// lock, completion, rating, stars and play count live here and make up the snapshot.
class LevelDataModel final : public AbstractAppObjectModelImmutable, public virtual ILevelDataModel {
public:
    // Reads the lock through vo_, because the parameter has already been moved from.
    explicit LevelDataModel(Ref<LevelDataVo> vo) : vo_(std::move(vo)), locked_(vo_->initiallyLocked) {}

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

    const std::string& id() const override { return vo_->id; }
    int chapter() const override { return vo_->chapter; }
    bool locked() const override { return locked_; }
    bool isComplete() const override { return isComplete_; }
    int completeRating() const override { return completeRating_; }
    int collectedStarsCount() const override { return collectedStarsCount_; }
    int averageCompleteTime() const override { return vo_->averageCompleteTime; }
    bool underConstruction() const override { return vo_->underConstruction; }
    int completeTimes() const override { return completeTimes_; }
    bool enabled() const override { return vo_->enabled; }

    ILevelDataModel& setLocked(bool value, bool dispatch = false) override;
    ILevelDataModel& setComplete(bool complete, int rating) override;
    ILevelDataModel& setCollectedStarsCount(int stars) override;

private:
    Ref<LevelDataVo> vo_;
    // Must stay declared after vo_: members are initialised in order of declaration, and this one
    // is read out of vo_.
    bool locked_;
    bool isComplete_ = false;
    int completeRating_ = 0;
    int collectedStarsCount_ = 0;
    int completeTimes_ = 0;
};

} // namespace escape
