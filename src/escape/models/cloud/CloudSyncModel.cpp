#include "escape/models/cloud/CloudSyncModel.h"

namespace escape {

void CloudSyncModel::init() {
    using enum SaveModelMessage;
    remoteStore_->addMessageListener(LOAD_SUCCESS, {this, [this] { stage_ = Stage::Loaded; }});
    remoteStore_->addMessageListener(LOAD_ERROR, {this, &CloudSyncModel::onLoadFailed});
    remoteStore_->addMessageListener(SAVE_SUCCESS, {this, &CloudSyncModel::onSaveEnded});
    remoteStore_->addMessageListener(SAVE_ERROR, {this, &CloudSyncModel::onSaveEnded});
}

void CloudSyncModel::fetch() {
    // A busy store drops the request, and then no answer would ever come.
    stage_ = remoteStore_->isPending() ? Stage::BehindSave : Stage::Unknown;
    remoteStore_->initialize().load2();
}

void CloudSyncModel::onSaveEnded() {
    if (stage_ == Stage::BehindSave)
        fetch();
}

void CloudSyncModel::onLoadFailed() {
    // A damaged record holds nothing to lose; a failed request says nothing about the record.
    stage_ = remoteStore_->foundDamagedSnapshot() ? Stage::Compared : Stage::Failed;
}

void CloudSyncModel::markOffered(Ref<AlertVo> offer, Ref<IAlertModelImmutable> alerts) {
    offer_ = std::move(offer);
    alerts_ = std::move(alerts);
}

void CloudSyncModel::fetchAfterFailure() {
    if (stage_ == Stage::Failed)
        fetch();
}

bool CloudSyncModel::mayOverwriteCloud() const {
    return localProgressRead_ && stage_ == Stage::Compared && !(offer_ && alerts_->alertVo() == offer_);
}

} // namespace escape
