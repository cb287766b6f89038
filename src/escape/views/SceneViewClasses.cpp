/*
 * Enters the parts of a level's scene into the registry: views, inventory, controls, item details
 * and mini-games. Screens are in one package, while the widgets are divided by purpose.
 */
#include "escape/views/SceneViewClasses.h"

#include "escape/views/mediators/game/ControlsView.h"
#include "escape/views/mediators/game/InventoryView.h"
#include "escape/views/mediators/game/ItemInfoView.h"
#include "escape/views/mediators/game/MiniGameView.h"
#include "escape/views/mediators/game/ViewView.h"
#include "escape/views/ui/background/ScreenFrameUI.h"

namespace escape {

void registerSceneViewClasses(ClassRegistry& registry) {
    const auto views = [&](const std::string& name) { return registry.package("com.quorvane.escape.views." + name); };
    views("mediators.game").add<IViewView, ViewView, IInventoryView, InventoryView>();
    views("mediators.game").add<IControlsView, ControlsView, IItemInfoView, ItemInfoView>();
    views("mediators.game").add<IMiniGameView, MiniGameView>();
    // BackgroundContainerUI is listed without an interface of its own, as ItemsInfoContainerUI is
    // below.
    views("ui.background").add<IBackgroundUI, BackgroundUI, BackgroundContainerUI, IScreenFrameUI, ScreenFrameUI>();
    views("ui.controls").add<IControlsUI, ControlsUI>();
    views("ui.inventory").add<IInventoryUI, InventoryUI, IInventoryItemUI, InventoryItemUI>();
    views("ui.inventory").add<IProgressBarUI, ProgressBarUI>();
    views("ui.itemInfo").add<IItemInfoUI, ItemInfoUI, ItemsInfoContainerUI>();
    views("ui.levelObjects").add<IItemUI, ItemUI, IAnimItemUI, AnimItemUI, ILabelItemUI, LabelItemUI>();
    // Here the names differ: IMiniGameUI is followed by MiniGameContainerUI. The package is
    // written "minigame", all in lower case.
    views("ui.minigame").add<IMiniGameUI, MiniGameContainerUI>();
}

} // namespace escape
