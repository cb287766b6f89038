/// The back button's memory: a stack of the locations that the player has left.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

LARKMONT_ENUM(MovementHistoryMessage, HISTORY_CLEARED);

// It reads the same key that MovementHistoryModel::snapshot() writes, so the two must be renamed
// together.
class HistoryVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    /// Oldest first.
    const Texts locationIdList = json["locationIdList"].toTexts();
};

class IMovementHistoryModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual bool hasPrevLocation() const = 0;
    virtual OptionalText prevLocationId() const = 0;
};

/// An empty history answers none, and has nothing to remove or change.
class IMovementHistoryModel : public virtual IMovementHistoryModelImmutable, public virtual IAppObjectModel {
public:
    // Repeated ids are kept: after A, B, A the way back leads to A, then B, then A.
    virtual IMovementHistoryModel& addLocationId(const std::string& locationId) = 0;
    virtual OptionalText getAndRemovePrevLocationId() = 0;
    // Replaces the top and keeps the depth: A, B changed to C becomes A, C.
    virtual IMovementHistoryModel& changePrevLocationTo(const std::string& locationId) = 0;
    // Sends HISTORY_CLEARED even when there was nothing to clear.
    virtual IMovementHistoryModel& clear() = 0;
};

class MovementHistoryModel final : public AbstractAppObjectModelImmutable, public virtual IMovementHistoryModel {
public:
    // The list is copied, so moves made in play leave the configuration as it was.
    explicit MovementHistoryModel(Ref<HistoryVo> vo) : locationIds(vo->locationIdList) {}

    bool hasPrevLocation() const override { return !locationIds.empty(); }
    OptionalText prevLocationId() const override;

    IMovementHistoryModel& addLocationId(const std::string& locationId) override;
    OptionalText getAndRemovePrevLocationId() override;
    IMovementHistoryModel& changePrevLocationTo(const std::string& locationId) override;
    IMovementHistoryModel& clear() override;

    Value snapshot() const override;
    // Replaces the whole stack, whatever it held.
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    // Oldest first; the last entry is the one to go back to.
    Texts locationIds;
};

} // namespace escape
