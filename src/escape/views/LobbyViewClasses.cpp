/*
 * Enters the lobby's screens, their widgets and the audio players into the registry. Package names
 * do not always follow the folders of the headers, so take them from the lines below and not from
 * the include paths.
 */
#include "escape/views/LobbyViewClasses.h"

#include "escape/audio/GameAudioView.h"
#include "escape/audio/LobbyAudioView.h"
#include "escape/views/mediators/lobby/LevelCompleteView.h"
#include "escape/views/mediators/lobby/LevelSelectorView.h"
#include "escape/views/mediators/lobby/MainMenuView.h"
#include "escape/views/mediators/lobby/PauseMenuView.h"
#include "escape/views/mediators/lobby/PromotionViews.h"
#include "escape/views/ui/levelComplete/LevelCompleteUI.h"
#include "escape/views/ui/levelSelector/LevelSelectorUI.h"
#include "escape/views/ui/mainMenu/MainMenuUI.h"
#include "escape/views/ui/pauseMenu/PauseMenuUI.h"
#include "escape/views/ui/promotion/GameListUI.h"
#include "escape/views/ui/promotion/InterstitialAdUI.h"

namespace escape {

void registerLobbyViewClasses(ClassRegistry& registry) {
    const auto views = [&](const std::string& name) { return registry.package("com.quorvane.escape.views." + name); };

    // Audio lies beside the views package and not below it, so this line cannot use the helper.
    // The players for the lobby and for the game are both entered here.
    registry.package("com.quorvane.escape.audio").add<ILobbyAudioView, LobbyAudioView, IGameAudioView, GameAudioView>();

    views("mediators.lobby").add<IMainMenuView, MainMenuView, ILevelSelectorView, LevelSelectorView>();
    views("mediators.lobby").add<IPauseMenuView, PauseMenuView, ILevelCompleteView, LevelCompleteView>();

    views("mediators.lobby").add<IGameListView, GameListView, IInterstitialAdView, InterstitialAdView>();
    // The game list and the interstitial have a package each, although both headers are in the
    // promotion folder.
    views("ui.gameList").add<IGameListUI, GameListUI, IGameListItemUI, GameListItemUI>();
    views("ui.interstitialAd").add<IInterstitialAdUI, InterstitialAdUI>();
    views("ui.levelComplete").add<ILevelCompleteUI, LevelCompleteUI>();
    // The selector's list item and the cross-promotion banner share the selector's package.
    views("ui.levelSelector").add<ILevelSelectorUI, LevelSelectorUI, ILevelListItemUI, LevelListItemUI>();
    views("ui.levelSelector").add<ICrossPromoBannerUI, CrossPromoBannerUI>();
    views("ui.mainMenu").add<IMainMenuUI, MainMenuUI>();
    views("ui.pauseMenu").add<IPauseMenuUI, PauseMenuUI>();
}

} // namespace escape
