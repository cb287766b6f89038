/// Starting, stopping and finishing the level's animations.
#pragma once

#include "escape/commands/game/ObjectCommand.h"
#include "escape/models/appState/AppModel.h"

namespace escape {

class EnableAnimItemCommand final : public AnimItemCommand {
    void actOn(IAnimItemModel& animation) override;
};

class DisableAnimItemCommand final : public AnimItemCommand {
    void actOn(IAnimItemModel& animation) override;
};

class PlayAnimItemCommand final : public AnimItemCommand {
    void actOn(IAnimItemModel& animation) override;
};

class StopAnimItemCommand final : public AnimItemCommand {
    void actOn(IAnimItemModel& animation) override;
};

class CompleteAnimItemCommand final : public AnimItemCommand {
    void actOn(IAnimItemModel& animation) override;
};

/// Runs the action of the frame that an animation has reached.
class HandleAnimationProgressCommand final : public AnimItemCommand {
    void actOn(IAnimItemModel& animation) override;

    Autowired<int> progress{this, "progress"};
};

/// Redraws the animations after a snapshot. A video that it caught running counts as played to its end.
class UpdateAnimItemsCommand final : public LevelCommand {
public:
    void execute() override;
};

/// An animation that is stopped, disabled or left behind never reports its end, which would unlock the game.
class ReleaseAnimationLockCommand final : public LevelCommand {
public:
    void execute() override;

private:
    bool showsLockingAnimation() const;

    Autowired<IAppModel> appModel{this};
};

} // namespace escape
