/// Writing the player's progress to the cloud, comparing the two after a sign-in, and taking the cloud's over.
#pragma once

#include "escape/commands/PlayerStoreCommand.h"
#include "escape/commands/lobby/LobbyAlertCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/cloud/CloudSyncModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"

namespace escape {

class InitRemoteSaveGameModel final : public AbstractAppCommand {
public:
    void execute() override { sync->fetch(); }

private:
    Autowired<CloudSyncModel> sync{this};
};

class CloudCommand : public PlayerStoreCommand {
protected:
    /// The device's progress in the cloud's form.
    Value gatherSnapshot(const Value& game) const;

    Autowired<ICommandMapper> commandMapper{this};
    Autowired<ISaveModel> remoteStore{this, "remoteSaveModel"};
    Autowired<CloudSyncModel> sync{this};

private:
    List gatherLevelSlots() const;
};

class RemoteSaveGameSnapshotCommand final : public CloudCommand {
public:
    void execute() override;
};

class CheckIfNeedToMergeSnapshotsCommand final : public CloudCommand {
public:
    void execute() override;

private:
    Autowired<ILevelDataListModel> catalogue{this};
};

class OfferCloudSnapshotCommand final : public LobbyAlertCommand {
public:
    void execute() override;

private:
    Autowired<IAlertModel> alertModel{this};
    Autowired<CloudSyncModel> sync{this};
    Autowired<Record> latestSnapshot{this, "latestSnapshot"};
};

/// Brings the cloud's progress to the device wherever it is ahead, whole or not at all. Collected stars stay as they
/// are.
class MergeSnapshotsCommand final : public CloudCommand {
public:
    void execute() override;

private:
    void leaveRunningLevel() const;
    void takeOver(const Value& record, const std::string& key, IAppObjectModel& model) const;
    void takeOverLevelSlots(const List& slots) const;

    Autowired<IAppModel> appModel{this};
    Autowired<ILevelDataListModel> catalogue{this};
    Autowired<Record> latestSnapshot{this, "latestSnapshot"};
};

} // namespace escape
