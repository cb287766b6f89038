/*
 * Keeps the newest snapshots in a list whose back is the top of the stack.
 */
#include "escape/models/snapshotHistory/SnapshotHistoryModel.h"

namespace escape {

ISnapshotHistoryModel& SnapshotHistoryModel::add(const Value& snapshot) {
    // Makes room before the push, so the size never exceeds capacity: the 100th add() drops the
    // oldest of 99.
    if (snapshots.size() == capacity)
        snapshots.erase(snapshots.begin());
    snapshots.push_back(snapshot);
    return *this;
}

ISnapshotHistoryModel& SnapshotHistoryModel::clear() {
    snapshots.clear();
    return *this;
}

Value SnapshotHistoryModel::undo() {
    if (snapshots.empty())
        return {};
    Value newest = std::move(snapshots.back());
    snapshots.pop_back();
    return newest;
}

void SnapshotHistoryModel::dispose() {
    clear();
    AbstractModel::dispose();
}

} // namespace escape
