/// A store of named snapshots: the local one answers at once, the remote one by message.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

/// The local store sends the last two: saving has begun to fail, or a damaged store was set aside for a fresh one.
LARKMONT_ENUM(SaveModelMessage, SAVE_SUCCESS, LOAD_SUCCESS, SAVE_ERROR, LOAD_ERROR, FAIL, SAVING_FAILS, STARTED_AFRESH);

class ISaveModelImmutable : public virtual IModel {
public:
    /// Whether a remote request is running; another one made meanwhile is dropped.
    virtual bool isPending() const = 0;
    virtual bool initialized() const = 0;
    /// What the last load found, or none.
    virtual Value snapshot() const = 0;
    /// Whether the last LOAD_ERROR was about what the slot holds, rather than about reaching it.
    virtual bool foundDamagedSnapshot() const { return false; }
};

/// Only the local store calls `done`, and does so before it returns.
class ISaveModel : public virtual ISaveModelImmutable {
public:
    virtual bool enabled() const = 0;

    /// Connects a remote store, once the player has signed in.
    virtual ISaveModel& initialize() = 0;

    /// Saving none empties the slot.
    virtual ISaveModel& save(const std::string& slot, const Value& snapshot, const Callback<>& done = {}) = 0;
    virtual ISaveModel& load(const std::string& slot, const Callback<>& done = {}) = 0;

    /// These use the slot named by the configured "snapshotName".
    virtual ISaveModel& save2(const Value& snapshot, const Callback<>& done = {}) = 0;
    virtual ISaveModel& load2(const Callback<>& done = {}) = 0;

    /// Only the local store knows its slots, and keeps a damaged one aside.
    virtual std::vector<std::string> slots() const { return {}; }
    /// Copies what the slot holds, as it is, to a slot of its own, and answers that slot's name.
    virtual std::optional<std::string> setAside(const std::string& /*slot*/) { return std::nullopt; }
};

/// The base of the stores that keep something.
class AbstractSaveModel : public AbstractModel, public virtual ISaveModel {
public:
    bool isPending() const override { return false; }
    ISaveModel& save2(const Value& snapshot, const Callback<>& done = {}) final {
        return save(snapshotName, snapshot, done);
    }
    ISaveModel& load2(const Callback<>& done = {}) final { return load(snapshotName, done); }

private:
    Autowired<std::string> snapshotName{this, "snapshotName"};
};

/// A desktop has no cloud.
class DesktopSaveModel final : public AbstractModel, public virtual ISaveModel {
public:
    bool isPending() const override { return false; }
    bool initialized() const override { return false; }
    Value snapshot() const override { return {}; }
    bool enabled() const override { return false; }

    ISaveModel& initialize() override { return *this; }
    ISaveModel& save(const std::string&, const Value&, const Callback<>&) override { return *this; }
    ISaveModel& load(const std::string&, const Callback<>&) override { return *this; }
    ISaveModel& save2(const Value&, const Callback<>&) override { return *this; }
    ISaveModel& load2(const Callback<>&) override { return *this; }
};

} // namespace devkit
