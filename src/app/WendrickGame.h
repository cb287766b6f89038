/// This game's root: its fonts, and its account with the analytics service.
#pragma once

#include "app/Prelude.h"
#include "escape/game/AbstractEscapeGame.h"

namespace app {

class WendrickGame final : public AbstractEscapeGame {
public:
    using AbstractEscapeGame::AbstractEscapeGame;

    void init() override;
};

} // namespace app
