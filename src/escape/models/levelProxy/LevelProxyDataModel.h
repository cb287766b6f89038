/// Carries a level's result to the lobby, which reads it after the game context has gone.
#pragma once

#include "escape/models/common/CommonVo.h"

namespace escape {

// Holds the outcome of one level behind a read-only and a writable interface. The values arrive
// through separate setters, each leaving the others' fields alone, and stay until reset() clears
// them together.
LARKMONT_ENUM(LevelProxyDataModelMessage, LEVEL_COMPLETE, LEVEL_STARS_CHANGED);

class ILevelProxyDataModelImmutable : public virtual IModelImmutable {
public:
    /// Milliseconds.
    virtual int totalPlayTime() const = 0;
    virtual bool complete() const = 0;
    virtual const OptionalText& levelId() const = 0;
    virtual bool isFirstLevel() const = 0;
    virtual int collectedStarsCount() const = 0;
};

class ILevelProxyDataModel : public virtual ILevelProxyDataModelImmutable, public virtual IModel {
public:
    virtual ILevelProxyDataModel& setIsFirstLevel(bool value) = 0;
    /// These two send their message on every call.
    virtual ILevelProxyDataModel& setCompleted(const OptionalText& levelId, bool complete, int totalPlayTime) = 0;
    virtual ILevelProxyDataModel& setCollectedStarsCount(int count) = 0;
    // Sends no message. Without it, a star count or first-level flag from an earlier level stays
    // in place when setCompleted() is called for the next.
    virtual void reset() = 0;
};

class LevelProxyDataModel final : public AbstractModel, public virtual ILevelProxyDataModel {
public:
    int totalPlayTime() const override { return result.totalPlayTime; }
    bool complete() const override { return result.complete; }
    // Returns a reference into the result, so a later setCompleted() or reset() changes what the
    // holder sees.
    const OptionalText& levelId() const override { return result.levelId; }
    bool isFirstLevel() const override { return result.isFirstLevel; }
    int collectedStarsCount() const override { return result.collectedStarsCount; }

    ILevelProxyDataModel& setIsFirstLevel(bool value) override;
    ILevelProxyDataModel& setCompleted(const OptionalText& levelId, bool complete, int totalPlayTime) override;
    ILevelProxyDataModel& setCollectedStarsCount(int count) override;
    void reset() override { result = {}; }

private:
    // Grouped so that reset() can assign a fresh value to everything at once. A new field needs a
    // default here, and is then cleared without touching reset().
    struct Result {
        OptionalText levelId;
        bool complete = false;
        int totalPlayTime = 0;
        bool isFirstLevel = false;
        int collectedStarsCount = 0;
    };

    Result result;
};

} // namespace escape
