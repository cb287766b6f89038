/// The items, animations and labels of the view that the scene shows.
#pragma once

#include "escape/models/level/ILevelModel.h"
#include "escape/views/ui/levelObjects/AnimItemUI.h"
#include "escape/views/ui/levelObjects/ItemUI.h"
#include "escape/views/ui/levelObjects/LabelItemUI.h"

namespace escape {

/// Each list is in the order of the view's placements, which is the reverse of the level file's.
struct SceneObjects {
    static SceneObjects build(const ILevelModelImmutable& level, IAppFactoryImmutable& uiFactory);

    /// The lowest first.
    RefList<ILevelObjectUI> byDepth() const;
    /// What an inventory item lands on at a point of the root: the overlap items there, up to the first ordinary
    /// one; or else that one, unless a tap would take it, switch it, lead away or open a lock that waits for no thing,
    /// and the level gives the dragged thing no part in it.
    RefList<IItemModelImmutable> dropTargetsAt(Point point, const std::string& draggedId,
                                               const ILevelModelImmutable& level) const;
    /// Whether something that a tap would reach lies at a point of the root.
    bool hasItemAt(Point point) const;
    void dispose();

    RefList<IItemUI> itemUIList;
    RefList<IAnimItemUI> animUIList;
    RefList<ILabelItemUI> labelUIList;
};

} // namespace escape
