/*
 * Enters the screens and widgets of a level's interface into the registry, with each interface
 * directly before the class that implements it. Screens and widgets have separate packages.
 */
#include "escape/views/InterfaceViewClasses.h"

#include "escape/views/mediators/game/CoinPopupViews.h"
#include "escape/views/mediators/game/GameUserInterfaceView.h"
#include "escape/views/mediators/game/HintViews.h"
#include "escape/views/mediators/game/LevelStarsView.h"
#include "escape/views/mediators/game/ScenarioView.h"

namespace escape {

void registerInterfaceViewClasses(ClassRegistry& registry) {
    const auto views = [&](const std::string& name) { return registry.package("com.quorvane.escape.views." + name); };
    views("mediators.game").add<IGameUserInterfaceView, GameUserInterfaceView, IScenarioView, ScenarioView>();
    views("mediators.game").add<IShowHintPopupView, ShowHintPopupView, IShopPopupView, ShopPopupView>();
    // The hint video viewer is entered as a screen only; the text hint also has a widget in
    // "ui.hints".
    views("mediators.game").add<ITextHintView, TextHintView, IHintVideoViewerView, HintVideoViewerView>();
    views("mediators.game").add<IFirstTimeHintView, FirstTimeHintView, ILevelStarsView, LevelStarsView>();
    views("ui.hints").add<IShowHintPopupUI, ShowHintPopupUI, IShopPopupUI, ShopPopupUI>();
    views("ui.hints").add<ITextHintUI, TextHintUI, IFirstTimeHintUI, FirstTimeHintUI>();
    views("ui.stars").add<ILevelStarsUI, LevelStarsUI>();
    // The package name has a capital T inside, and must keep that spelling wherever it is written
    // as text.
    views("ui.toolTip").add<IToolTipUI, ToolTipUI>();
}

} // namespace escape
