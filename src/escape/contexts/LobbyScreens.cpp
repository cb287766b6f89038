/// The lobby's screens, from the bottom of its layer to the top.
#include "escape/contexts/LobbyContext.h"

#include "escape/views/mediators/common/DisablerViews.h"
#include "escape/views/mediators/common/FadeViews.h"
#include "escape/views/mediators/lobby/ComingSoonPopupView.h"

namespace escape {

void LobbyContext::createScreens() {
    addScreen<ILobbyFadeView>();
    addScreen<IComingSoonPopupView>();
    addScreen<ILobbyDisablerView>();
}

} // namespace escape
