/// Saved games and the key-value store, kept as files in the cloud folder that a player's devices share.
#pragma once

#include "platform/services/CloudStore.h"
#include "platform/services/SavedGames.h"
#include "platform/services/standins/StandIn.h"

namespace platform {

class LocalSavedGames final : public SavedGames, public StandIn {
public:
    LocalSavedGames() : StandIn({"ok", "fail"}) {}

    void listen(Events listener) override { events = std::move(listener); }
    void save(const SavedGame& game, ConflictPolicy policy) override;
    void load(const std::string& uniqueName) override;

private:
    Status attempt(const std::function<void()>& access) const;

    Events events;
};

class LocalCloudStore final : public CloudStore, public StandIn {
public:
    /// "full" is a store over its quota, "fail" one whose synchronisation throws.
    LocalCloudStore() : StandIn({"ok", "full", "fail", "unsupported", "nocore"}) {}

    bool isCoreSupported() const override { return !answers("nocore"); }
    bool isSupported() const override { return isCoreSupported() && !answers("unsupported"); }
    void listen(Callback<Event> callback) override { listener = std::move(callback); }
    std::optional<std::string> text(const std::string& key) const override;
    void setText(const std::string& key, const std::string& text) override;
    void synchronize() override;

private:
    Callback<Event> listener;
    bool hasSynchronized = false;
};

} // namespace platform
