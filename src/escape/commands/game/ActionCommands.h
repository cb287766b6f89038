/// The two executors of the actions in level data. Each turns an action into a queue of commands, and runs it.
#pragma once

#include "escape/commands/game/CommandQueue.h"
#include "escape/commands/game/LevelCommand.h"

namespace escape {

class AbstractActionCommand : public LevelCommand {
public:
    /// Throws when actions keep triggering each other.
    void execute() final;

protected:
    virtual void plan(CommandQueue& queue) const = 0;

    /// The item on whose state the action depends, or none.
    Ref<IItemModel> target() const;

    Autowired<ActionVo> actionVo{this, "actionVo"};

private:
    Autowired<std::string> targetItemId{this, "targetItemId", Optional};
    Autowired<IAppFactory> factory{this};

    /// The commands under way, from the outermost action to the innermost.
    std::vector<const QueuedCommand*> causes;
};

/// Runs the flat actions of "1.0" in their fixed order, and the completion of a mini-game in either version.
class HandleActionCommand final : public AbstractActionCommand {
    void plan(CommandQueue& queue) const override;
};

/// Runs the units of a "2.0" action in their own order.
class HandleActionCommand_20 final : public AbstractActionCommand {
    void plan(CommandQueue& queue) const override;
    bool mayRun(const ActionUnitVo& unit) const;

    Autowired<std::string> selectedItemId{this, "selectedItemId", Optional};
};

} // namespace escape
