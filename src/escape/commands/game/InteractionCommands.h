/// What a touch on an item does, in the scene or in the inventory, under each of the two data versions.
#pragma once

#include "escape/commands/game/CommandQueue.h"
#include "escape/commands/game/ObjectCommand.h"

namespace escape {

/// Hands the touch to the rules of the level's data version.
class InteractWithItemCommand final : public LevelCommand {
public:
    void execute() override;
};

/// What surrounds both rule sets: a guided step lets only its own item through, and free play is saved after each
/// touch.
class AbstractInteractionCommand : public ItemCommand {
protected:
    virtual void applyRules(IItemModel& item) = 0;

    /// Tells the item, which runs its own touch action at once.
    void reportTouch(IItemModel& item);
    /// Where the current view shows the item, or none.
    Ref<IItemViewModelImmutable> placementOf(const IItemModel& item) const;

private:
    void actOn(IItemModel& item) final;

    Autowired<std::string> interactionPhase{this, "interactionPhase", Optional};
};

/// Version "1.0", in which the engine itself combines, places, unlocks and collects.
class InteractWithItemProxyCommand final : public AbstractInteractionCommand {
    void applyRules(IItemModel& item) override;

    void planInventoryTap(const IItemModel& item, CommandQueue& queue) const;
    void planUse(const IItemModel& selected, const IItemModel& item, CommandQueue& queue) const;
    void planTaking(const IItemModel& item, CommandQueue& queue) const;
    bool isWithinReach(const IItemModel& item) const;
};

/// Version "2.0", which keeps the selection and leaves the rest to the level's actions.
class InteractWithItemProxyCommand_20 final : public AbstractInteractionCommand {
    void applyRules(IItemModel& item) override;
};

} // namespace escape
