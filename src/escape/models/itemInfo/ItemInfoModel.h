/// Which item the close-up panel shows.
#pragma once

#include "escape/models/common/CommonVo.h"

namespace escape {

LARKMONT_ENUM(ItemInfoModelMessage, ITEM_ID_CHANGED);

class IItemInfoModelImmutable : public virtual IModelImmutable {
public:
    /// None while the panel is closed.
    virtual const OptionalText& currentItemInfoId() const = 0;
};

class IItemInfoModel : public virtual IItemInfoModelImmutable, public virtual IModel {
public:
    // Passing none closes the panel; passing an id opens it on that item or turns it to another.
    virtual IItemInfoModel& setCurrentItemInfoId(const OptionalText& id) = 0;
};

class ItemInfoModel final : public AbstractModel, public virtual IItemInfoModel {
public:
    // Refers to the field itself, so a caller that needs the old id after a change must copy it.
    const OptionalText& currentItemInfoId() const override { return itemId; }

    IItemInfoModel& setCurrentItemInfoId(const OptionalText& id) override {
        change(itemId, id, ItemInfoModelMessage::ITEM_ID_CHANGED);
        return *this;
    }

private:
    // Only an id: whether such an item exists is not checked here.
    OptionalText itemId;
};

} // namespace escape
