/// The player's progress in a phone's cloud, as JSON text.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/save/ISaveModel.h"
#include "devkit/signIn/ISignInModel.h"
#include "platform/services/CloudStore.h"
#include "platform/services/SavedGames.h"

namespace devkit {

/// It refuses silently until it is initialised, and while the player is signed out.
class AbstractRemoteSaveModel : public AbstractSaveModel {
public:
    bool enabled() const final { return isEnabled; }
    bool initialized() const final { return isInitialized; }
    Value snapshot() const final { return isUsable() ? loaded : Value(); }
    bool foundDamagedSnapshot() const final { return isDamaged; }

protected:
    bool isUsable() const { return isInitialized && signInModel->signedIn(); }

    /// No text at all is the empty record. Text that is no JSON object is refused, and the earlier snapshot stays.
    bool takeSnapshot(const std::string& json);

    Autowired<ISignInModelImmutable> signInModel{this};
    bool isInitialized = false;
    bool isDamaged = false;

private:
    Autowired<bool> isEnabled{this, "saveModelEnabled"};
    Value loaded = Record();
};

/// Android: a saved game of the game service, one request at a time.
class MobrixGoogleSaveModel final : public AbstractRemoteSaveModel {
public:
    bool isPending() const override { return pending; }

    ISaveModel& initialize() override;
    ISaveModel& save(const std::string& slot, const Value& snapshot, const Callback<>& = {}) override;
    ISaveModel& load(const std::string& slot, const Callback<>& = {}) override;

private:
    void saveEnded(const SavedGames::Status& status);
    void loadEnded(const SavedGames::Status& status, const SavedGame& game);

    bool pending = false;
};

/// iOS: an entry of the cloud key-value store, which answers before the call returns.
class DaltrixICloudSaveModel final : public AbstractRemoteSaveModel {
public:
    ISaveModel& initialize() override;
    ISaveModel& save(const std::string& slot, const Value& snapshot, const Callback<>& = {}) override;
    ISaveModel& load(const std::string& slot, const Callback<>& = {}) override;
    void dispose() override;

private:
    const char* obstacleToInitializing() const;
    void onStoreEvent(CloudStore::Event event);

    Autowired<INetworkMonitorModelImmutable> networkMonitor{this};
};

} // namespace devkit
