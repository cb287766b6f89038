/// This game's list of other games, whose tiles are twice as tall as the engine's.
#pragma once

#include "content/Prelude.h"
#include "escape/views/ui/promotion/GameListUI.h"

namespace content {

class GameListUI final : public AbstractGameListUI {
    unsigned gameListItemHeight() const override { return 244; }
};

} // namespace content
