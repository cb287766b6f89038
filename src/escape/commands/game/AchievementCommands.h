/// What the player takes out of a level: its stars and its completion. A walkthrough earns neither.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "devkit/social/SocialModel.h"
#include "escape/commands/game/LevelCommand.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"

namespace escape {

class CollectStarCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<ILevelProxyDataModel> levelResult{this};
    Autowired<IAnalyticsProxyModel> analytics{this};
    Autowired<std::string> id{this, "id"};
};

/// The player closed a star's screen, which a kill would otherwise bring back when the level is resumed.
class StarSeenCommand final : public LevelCommand {
public:
    void execute() override;
};

/// A star's screen that the player left open when the game ended is open again when the level is resumed.
class ShowStarOnScreenCommand final : public LevelCommand {
public:
    void execute() override;
};

/// Leaves the level, hands its result to the lobby and clears its stored progress.
class LevelCompletedCommand final : public LevelCommand {
public:
    void execute() override;

private:
    void report();

    Autowired<ILevelProxyDataModel> levelResult{this};
    Autowired<IAnalyticsProxyModel> analytics{this};
    Autowired<ISocialModel> socialModel{this};
    Autowired<std::string> time{this, "time", Optional};
};

} // namespace escape
