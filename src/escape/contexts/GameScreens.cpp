/// A level's screens, from the bottom of the game layer to the top.
#include "escape/contexts/GameContext.h"

#include "escape/audio/GameAudioView.h"
#include "escape/views/mediators/common/DisablerViews.h"
#include "escape/views/mediators/common/FadeViews.h"
#include "escape/views/mediators/game/CoinPopupViews.h"
#include "escape/views/mediators/game/ControlsView.h"
#include "escape/views/mediators/game/GameMaskView.h"
#include "escape/views/mediators/game/GameUserInterfaceView.h"
#include "escape/views/mediators/game/HintViews.h"
#include "escape/views/mediators/game/InventoryView.h"
#include "escape/views/mediators/game/ItemInfoView.h"
#include "escape/views/mediators/game/LevelStarsView.h"
#include "escape/views/mediators/game/MiniGameView.h"
#include "escape/views/mediators/game/ScenarioView.h"
#include "escape/views/mediators/game/ViewView.h"

namespace escape {

// The order of the calls is the stacking order, so moving a line changes what covers what.
void GameContext::createScreens() {
    // The controls are fetched ahead of their turn because the exit button they own must be in
    // viewFactory before the screens below are created. They are still added fourth, above the
    // view, the mini-game and the inventory, through addView() since the instance already exists.
    const auto controls = viewFactory->getInstance<IControlsView>();
    share<IButtonUI>(controls->miniGameExitButton(), {viewFactory}, "miniGameExitButton");

    addScreen<IViewView>();
    addScreen<IMiniGameView>();
    addScreen<IInventoryView>();
    addView(controls);
    addScreen<IGameUserInterfaceView>();
    addScreen<IScenarioView>();
    addScreen<IGameMaskView>();
    addScreen<IItemInfoView>();
    addOptionalScreen(classOf<ITextHintView>);
    addScreen<IGameAudioView>();
    addScreen<IShowHintPopupView>();
    addScreen<IShopPopupView>();
    addScreen<IHintVideoViewerView>();
    // Covers everything added so far, popups and video viewer included, while the first-time hint
    // and the stars stay above it.
    addScreen<IGameFadeView>();
    addScreen<IFirstTimeHintView>();
    addOptionalScreen(classOf<ILevelStarsView>);
    // Stays last so that it lies over all the other screens.
    addScreen<IGameDisablerView>();
}

} // namespace escape
