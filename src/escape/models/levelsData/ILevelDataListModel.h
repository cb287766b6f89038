/// The level catalogue: the game's levels as the lobby knows them, with the player's standing on each.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

LARKMONT_ENUM(LevelDataListModelMessage, SELECTED_LEVEL_CHANGED);
LARKMONT_ENUM(LevelDataModelMessage, LEVEL_LOCKED_CHANGED, LEVEL_STARS_CHANGED, LEVEL_PLAY_TIME_INCREASED);

class ILevelDataModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual const std::string& id() const = 0;
    virtual int chapter() const = 0;
    /// Only shown: a locked level can be started like any other.
    virtual bool locked() const = 0;
    virtual bool isComplete() const = 0;
    /// The best rating so far, 1 to 5; 0 before the first completion.
    virtual int completeRating() const = 0;
    virtual int collectedStarsCount() const = 0;
    /// Milliseconds.
    virtual int averageCompleteTime() const = 0;
    virtual bool underConstruction() const = 0;
    virtual int completeTimes() const = 0;
    virtual bool enabled() const = 0;
};

class ILevelDataModel : public virtual ILevelDataModelImmutable, public virtual IAppObjectModel {
public:
    virtual ILevelDataModel& setLocked(bool value, bool dispatch = false) = 0;
    /// Counts one more completion, and sends nothing.
    virtual ILevelDataModel& setComplete(bool complete, int rating) = 0;
    virtual ILevelDataModel& setCollectedStarsCount(int stars) = 0;
};

class ILevelDataListModelImmutable : public virtual IAppObjectModelImmutable {
public:
    /// Never empty.
    virtual const RefList<ILevelDataModelImmutable>& itemsImmutable() const = 0;
    virtual bool isFirstLevelOfChapter(const Ref<ILevelDataModelImmutable>& level) const = 0;
    virtual bool isLastLevelOfChapter(const Ref<ILevelDataModelImmutable>& level) const = 0;

    /// The level selected in the lobby.
    virtual Ref<ILevelDataModelImmutable> currentLevelImmutable() const = 0;
    virtual bool currentLevelIsFirst() const = 0;

    virtual int getTotalCollectedStarsCount(int chapter) const = 0;
    virtual int getTotalCompleteRatingStarsCount(int chapter) const = 0;
    /// The most stars that one level can earn.
    virtual int totalLevelStarsCount() const = 0;
    virtual int getTotalStarsCount(int chapter) const = 0;
};

/// Its snapshot is the game-progress record. A restore never locks a level, and passes over ids that are not listed.
class ILevelDataListModel : public virtual ILevelDataListModelImmutable, public virtual IAppObjectModel {
public:
    virtual const RefList<ILevelDataModel>& items() const = 0;
    virtual Ref<ILevelDataModel> currentLevel() const = 0;
    virtual ILevelDataListModel& setCurrentLevel(const Ref<ILevelDataModel>& level) = 0;

    /// Both throw for an id that is not listed.
    virtual Ref<ILevelDataModel> getModelById(const std::string& id) const = 0;
    virtual ILevelDataListModel& unlockLevel(const std::string& id, bool dispatch = false) = 0;

    /// Both may be none.
    virtual Ref<ILevelDataModel> nextLevel() const = 0;
    virtual Ref<ILevelDataModel> firstLockedLevel() const = 0;
};

} // namespace escape
