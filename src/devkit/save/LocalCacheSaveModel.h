/// The saves on this device. A failure is logged and announced, and the game goes on.
#pragma once

#include "devkit/save/ISaveModel.h"
#include "platform/io/LocalStore.h"

namespace devkit {

class LocalCacheSaveModel final : public AbstractSaveModel {
public:
    bool initialized() const override { return true; }
    bool enabled() const override { return true; }
    Value snapshot() const override { return loaded; }
    void init() override;

    ISaveModel& initialize() override { return *this; }
    ISaveModel& save(const std::string& slot, const Value& snapshot, const Callback<>& done = {}) override;
    ISaveModel& load(const std::string& slot, const Callback<>& done = {}) override;

    std::vector<std::string> slots() const override;
    std::optional<std::string> setAside(const std::string& slot) override;

    /// Set-aside slots begin with this, so that they are never taken for one of the game's own.
    static constexpr std::string_view asidePrefix = "damaged_";

private:
    /// SAVING_FAILS or STARTED_AFRESH, each once a run.
    void announce(LocalStore::Trouble trouble);

    Value loaded;
};

} // namespace devkit
