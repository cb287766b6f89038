/// The stars found in a level. They are stored apart from its snapshot, so that no reset takes them away.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

/// Carries {starId}.
LARKMONT_ENUM(LevelStarListModelMessage, STAR_COLLECTED);

class ILevelStarModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual const std::string& id() const = 0;
};

class ILevelStarModel : public virtual ILevelStarModelImmutable, public virtual IAppObjectModel {};

class LevelStarModel final : public AbstractAppObjectModelImmutable, public virtual ILevelStarModel {
public:
    explicit LevelStarModel(std::string id) : starId(std::move(id)) {}

    const std::string& id() const override { return starId; }

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    std::string starId;
};

class ILevelStarListModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual int collectedStarsCount() const = 0;
    virtual bool isStarCollected(const std::string& id) const = 0;
    /// The star whose screen was still open when the level was last stored: the player has not yet closed it.
    virtual const std::optional<std::string>& starOnScreen() const = 0;
};

class ILevelStarListModel : public virtual ILevelStarListModelImmutable, public virtual IAppObjectModel {
public:
    /// The caller asks isStarCollected() first.
    virtual ILevelStarListModel& starCollected(const std::string& id) = 0;
    /// The player closed the star's screen.
    virtual ILevelStarListModel& starSeen() = 0;
    /// Shows the screen of the star that is still on it again, as the level left it, without collecting anything.
    virtual void announceStarOnScreen() = 0;
};

class LevelStarListModel final : public AbstractAppObjectModelImmutable, public virtual ILevelStarListModel {
public:
    int collectedStarsCount() const override { return static_cast<int>(stars.size()); }
    bool isStarCollected(const std::string& id) const override;
    ILevelStarListModel& starCollected(const std::string& id) override;
    const std::optional<std::string>& starOnScreen() const override { return onScreen; }
    ILevelStarListModel& starSeen() override;
    void announceStarOnScreen() override;

    Value snapshot() const override;
    /// Adds the record's stars to those already held.
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    void append(const std::string& id);

    RefList<ILevelStarModel> stars;
    std::optional<std::string> onScreen;
};

} // namespace escape
