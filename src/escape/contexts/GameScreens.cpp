/// A level's screens, from the bottom of the game layer to the top.
#include "escape/contexts/GameContext.h"

#include "escape/audio/GameAudioView.h"
#include "escape/views/mediators/common/DisablerViews.h"
#include "escape/views/mediators/common/FadeViews.h"
#include "escape/views/mediators/game/GameMaskView.h"

namespace escape {

void GameContext::createScreens() {
    addScreen<IGameMaskView>();
    addScreen<IGameAudioView>();
    addScreen<IGameFadeView>();
    addScreen<IGameDisablerView>();
}

} // namespace escape
