/// Keeping the game's progress, which is the catalogue and the video allowance, in the local store, and clearing it.
#pragma once

#include "escape/commands/PlayerStoreCommand.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/videoLimit/VideoLimitModel.h"

namespace escape {

/// A level's context has no catalogue, so there only the allowance is stored.
class SaveGameProgressCommand final : public PlayerStoreCommand {
public:
    void execute() override;

private:
    Autowired<ILevelDataListModel> catalogue{this, Optional};
    Autowired<IVideoLimitModel> videoLimit{this};
};

class LoadGameProgressCommand final : public PlayerStoreCommand {
public:
    void execute() override;

private:
    Autowired<ILevelDataListModel> catalogue{this};
    Autowired<IVideoLimitModel> videoLimit{this};
};

/// Only the store forgets: the next save writes the progress in memory again.
class ClearGameProgressCommand final : public PlayerStoreCommand {
public:
    void execute() override;
};

/// The level starts afresh next time. Its stars and its record in the catalogue stay.
class ClearLevelProgressCommand final : public PlayerStoreCommand {
public:
    void execute() override;

private:
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<std::string> levelId{this, "levelId"};
};

class ClearLevelHintsStateCommand final : public PlayerStoreCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<std::string> levelId{this, "levelId", Optional};
};

/// Erases all but the user id and the bought hints. Once the profile is in memory the game quits, before anything can
/// store it again; at the start, when it is not, the game goes on.
class DebugClearAllCacheCommand final : public PlayerStoreCommand {
public:
    void execute() override;

private:
    void eraseEntriesOf(const std::string& user) const;
};

} // namespace escape
