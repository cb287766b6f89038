/// A bounded stack of level snapshots to undo to.
#pragma once

#include "escape/Prelude.h"

namespace escape {

class ISnapshotHistoryModel : public virtual IModel {
public:
    virtual ISnapshotHistoryModel& add(const Value& snapshot) = 0;
    virtual ISnapshotHistoryModel& clear() = 0;
    /// Takes the newest snapshot off the stack; none when it is empty.
    virtual Value undo() = 0;
};

class SnapshotHistoryModel final : public AbstractModel, public virtual ISnapshotHistoryModel {
public:
    static constexpr size_t capacity = 99;

    ISnapshotHistoryModel& add(const Value& snapshot) override;
    ISnapshotHistoryModel& clear() override;
    Value undo() override;

    void dispose() override;

private:
    List snapshots;
};

} // namespace escape
