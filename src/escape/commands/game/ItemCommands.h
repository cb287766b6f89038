/// One command for each change of an item. Each checks that the change is allowed; the item then announces it.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "escape/commands/game/ObjectCommand.h"
#include "escape/enums/AnalyticsEventEnum.h"
#include "escape/models/itemInfo/ItemInfoModel.h"

namespace escape {

/// An item command whose change counts as progress in the analytics.
class ReportedItemCommand : public ItemCommand {
protected:
    bool isReported(const IItemModel& item) const;
    void report(const IItemModel& item, const AnalyticsEvent& event);
    void trackProgress(const std::string& itemId, const AnalyticsEvent& event);

    Autowired<IAnalyticsProxyModel> analytics{this};
};

class EnableItemCommand final : public Strict<ReportedItemCommand> {
    void actOn(IItemModel& item) override;
};

class DisableItemCommand final : public ItemCommand {
    void actOn(IItemModel& item) override;
};

class LockItemCommand final : public Strict<ReportedItemCommand> {
    void actOn(IItemModel& item) override;
};

class UnlockItemCommand final : public Strict<ReportedItemCommand> {
    void actOn(IItemModel& item) override;
};

/// Puts an item into the inventory, also one that was used up before.
class CollectItemCommand final : public ReportedItemCommand {
    void actOn(IItemModel& item) override;
};

class ConsumeItemCommand final : public ReportedItemCommand {
    void actOn(IItemModel& item) override;
};

class MakeTouchableItemCommand final : public ItemCommand {
    void actOn(IItemModel& item) override;
};

class MakeUnTouchableItemCommand final : public ItemCommand {
    void actOn(IItemModel& item) override;
};

/// Sets the state that the record "state" names, or else moves the item on to its next one.
class ChangeItemStateCommand final : public ItemCommand {
public:
    ChangeItemStateCommand() : ItemCommand("itemId", Optional) {}

private:
    std::string objectId() const override;
    void actOn(IItemModel& item) override;

    Autowired<ItemStateVo> change{this, "state", Optional};
};

/// Sets a state whatever the item's flags and conditions.
class ForceSetItemStateCommand final : public ItemCommand {
public:
    ForceSetItemStateCommand() : ItemCommand("itemId", Optional) {}

private:
    void actOn(IItemModel& item) override;

    Autowired<std::string> stateId{this, "stateId", Optional};
};

/// Opens the close-up of an item, or closes it when the id is none.
class ChangeItemInfoIdCommand final : public ItemCommand {
public:
    void execute() override;

private:
    void actOn(IItemModel& item) override;

    Autowired<IItemInfoModel> itemInfoModel{this};
};

} // namespace escape
