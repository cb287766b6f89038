/*
 * Enters the shared screens and widgets into the class registry under package names. Screens go
 * below "mediators" and the widgets they show below "ui". The names are plain text, so a misspelt
 * package still compiles.
 */
#include "escape/views/CommonViewClasses.h"

#include "escape/views/mediators/common/DisablerViews.h"
#include "escape/views/mediators/common/FadeViews.h"
#include "escape/views/mediators/game/GameMaskView.h"
#include "escape/views/mediators/lobby/ComingSoonPopupView.h"
#include "escape/views/mediators/main/AlertView.h"
#include "escape/views/mediators/main/NetworkStatusView.h"
#include "escape/views/mediators/main/PreloaderView.h"
#include "escape/views/ui/comingSoon/ComingSoonPopupUI.h"

namespace escape {

void registerCommonViewClasses(ClassRegistry& registry) {
    // Puts the common prefix before a short name, so the lines below give only the part that
    // differs.
    const auto views = [&](const std::string& name) { return registry.package("com.quorvane.escape.views." + name); };

    // The main and lobby fades share a package with the game's fade and the blockers, though they
    // serve different contexts.
    views("mediators.common").add<IMainFadeView, MainFadeView, ILobbyFadeView, LobbyFadeView>();
    views("mediators.common").add<IGameFadeView, GameFadeView>();
    views("mediators.common").add<ILobbyDisablerView, LobbyDisablerView, IGameDisablerView, GameDisablerView>();
    views("mediators.game").add<IGameMaskView, GameMaskView>();
    views("mediators.lobby").add<IComingSoonPopupView, ComingSoonPopupView>();
    views("mediators.main").add<IAlertView, AlertView, IPreloaderView, PreloaderView>();
    views("mediators.main").add<INetworkStatusView, NetworkStatusView>();

    views("ui.alert").add<IAlertUI, AlertUI>();
    views("ui.comingSoon").add<IComingSoonPopupUI, ComingSoonPopupUI>();
    // GameConstantSizeUIContainer is listed as a class alone, without an interface before it.
    views("ui.common").add<GameConstantSizeUIContainer, ILabelUI, LabelUI, ILocalizedButtonUI, LocalizedButtonUI>();
    views("ui.fade").add<IFadeUI, FadeUI>();
    views("ui.preloader").add<IPreloaderUI, PreloaderUI>();
}

} // namespace escape
