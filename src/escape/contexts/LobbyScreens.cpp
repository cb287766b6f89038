/// The lobby's screens, from the bottom of its layer to the top.
#include "escape/contexts/LobbyContext.h"

#include "escape/audio/LobbyAudioView.h"
#include "escape/views/mediators/common/DisablerViews.h"
#include "escape/views/mediators/common/FadeViews.h"
#include "escape/views/mediators/lobby/ComingSoonPopupView.h"
#include "escape/views/mediators/lobby/LevelCompleteView.h"
#include "escape/views/mediators/lobby/LevelSelectorView.h"
#include "escape/views/mediators/lobby/MainMenuView.h"
#include "escape/views/mediators/lobby/PauseMenuView.h"
#include "escape/views/mediators/lobby/PromotionViews.h"

namespace escape {

void LobbyContext::createScreens() {
    addScreen<IMainMenuView>();
    // With the selector skipped, its screen is never created; the start button then goes straight
    // to a level through the guarded mapping in mapMainMenu().
    if (!skipLevelSelector)
        addScreen<ILevelSelectorView>();
    addScreen<IPauseMenuView>();
    addScreen<ILevelCompleteView>();
    addScreen<ILobbyFadeView>();
    addScreen<ILobbyAudioView>();
    addScreen<IComingSoonPopupView>();
    addOptionalScreen(classOf<IGameListView>);
    // The model is asked first, so no view is tried when these ads are off. If the view cannot be
    // added, the model is disabled too and does not stay enabled with nothing to show an ad.
    if (interstitialAdModel->enabled() && !addOptionalScreen(classOf<IInterstitialAdView>))
        interstitialAdModel->disable();
    // Added last to lie over every other lobby screen.
    addScreen<ILobbyDisablerView>();
}

} // namespace escape
