/// Selecting an item of the inventory, and using the selected one on another.
#pragma once

#include "escape/commands/game/ItemCommands.h"

namespace escape {

class SelectUnselectCommand final : public ItemCommand {
    void actOn(IItemModel& item) override;

    Autowired<bool> select{this, "select"};
};

/// Drops the selection even when the item cannot be selected.
class SelectItemCommand final : public ItemCommand {
    void actOn(IItemModel& item) override;
};

class UnselectAllItemsCommand final : public LevelCommand {
public:
    void execute() override;
};

/// What two items make together, whichever of them has the rule; the selected one is asked first.
OptionalText combinationOf(const IItemModel& selected, const IItemModel& other);

class CombineItemsCommand final : public ReportedItemCommand {
    void actOn(IItemModel& item) override;
};

class PlaceSelectedItemCommand final : public ItemCommand {
    void actOn(IItemModel& holder) override;
};

class UnlockItemWithSelectedItemCommand final : public ReportedItemCommand {
    void actOn(IItemModel& item) override;
    void reportUse(const IItemModel& key, const IItemModel& item);
};

} // namespace escape
