/// The catalogue, built once from its file. Its levels are its child models.
///
/// The records of levels that it does not offer, because another version of the game lists them and this one does not,
/// or builds them still, are kept as they were stored: that version, or the cloud, may need them again.
#pragma once

#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/levelsData/LevelDataVo.h"

namespace escape {

class LevelDataListModel final : public AbstractAppObjectModelImmutable, public virtual ILevelDataListModel {
public:
    void init() override;
    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

    const RefList<ILevelDataModelImmutable>& itemsImmutable() const override { return itemsImmutable_; }
    bool isFirstLevelOfChapter(const Ref<ILevelDataModelImmutable>& level) const override;
    bool isLastLevelOfChapter(const Ref<ILevelDataModelImmutable>& level) const override;
    Ref<ILevelDataModelImmutable> currentLevelImmutable() const override { return currentLevel_; }
    bool currentLevelIsFirst() const override { return currentLevel_ == items_.front(); }
    int getTotalCollectedStarsCount(int chapter) const override;
    int getTotalCompleteRatingStarsCount(int chapter) const override;
    int totalLevelStarsCount() const override { return data_->levelStarsCount; }
    int getTotalStarsCount(int chapter) const override;

    const RefList<ILevelDataModel>& items() const override { return items_; }
    Ref<ILevelDataModel> currentLevel() const override { return currentLevel_; }
    ILevelDataListModel& setCurrentLevel(const Ref<ILevelDataModel>& level) override;
    Ref<ILevelDataModel> getModelById(const std::string& id) const override;
    ILevelDataListModel& unlockLevel(const std::string& id, bool dispatch = false) override;
    Ref<ILevelDataModel> nextLevel() const override;
    Ref<ILevelDataModel> firstLockedLevel() const override;

private:
    Ref<ILevelDataModel> find(const Value& id) const;
    /// The level `step` places after the given one, or none.
    Ref<ILevelDataModel> neighbour(const Ref<ILevelDataModelImmutable>& level, int step) const;
    int sumOverChapter(int chapter, const std::function<int(const ILevelDataModel&)>& count) const;
    void unlockLevelsAfterCompleted();
    void carry(const Value& stored);

    Autowired<LevelDataListVo> data_{this};
    RefList<ILevelDataModel> items_;
    RefList<ILevelDataModelImmutable> itemsImmutable_;
    Ref<ILevelDataModel> currentLevel_;
    List carried_;
};

} // namespace escape
