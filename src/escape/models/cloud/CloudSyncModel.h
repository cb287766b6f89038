/// Keeps the cloud's progress from being overwritten before this sign-in has compared it with the device's, and the
/// player has answered any offer to take it.
#pragma once

#include "devkit/save/ISaveModel.h"
#include "escape/models/alert/AlertModel.h"

namespace escape {

class CloudSyncModel final : public AbstractModel {
public:
    explicit CloudSyncModel(Ref<ISaveModel> remoteStore) : remoteStore_(std::move(remoteStore)) {}
    void init() override;

    /// After a sign-in: asks for the cloud's record, which the remote store announces with LOAD_SUCCESS.
    void fetch();

    /// The record has arrived. It waits here when the lobby was not ready for it.
    bool awaitsComparison() const { return stage_ == Stage::Loaded; }
    void markCompared() { stage_ = Stage::Compared; }

    /// The offer is open for as long as `alerts` shows it: closing or replacing it is an answer too.
    void markOffered(Ref<AlertVo> offer, Ref<IAlertModelImmutable> alerts);

    /// Until the lobby has read it, the catalogue in memory is that of a new player.
    void markLocalProgressRead() { localProgressRead_ = true; }

    bool mayOverwriteCloud() const;
    /// Asks for the cloud's record again when the last request failed: until it is compared, nothing is written.
    void fetchAfterFailure();

private:
    enum class Stage { Unknown, BehindSave, Failed, Loaded, Compared };

    void onSaveEnded();
    void onLoadFailed();

    Ref<ISaveModel> remoteStore_;
    Stage stage_ = Stage::Unknown;
    bool localProgressRead_ = false;
    Ref<AlertVo> offer_;
    Ref<IAlertModelImmutable> alerts_;
};

} // namespace escape
