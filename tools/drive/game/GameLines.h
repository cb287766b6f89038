/// The real game under the driver, and the script lines that know about it.
#pragma once

#include "drive/core/Driver.h"
#include "escape/console/GameConsole.h"

namespace drive {

using namespace escape;

/// Launches the game with a console attached, and teaches the driver the game's lines.
Ref<GameConsole> launchGame(Driver& driver);

/// Touches on a level's items and inventory.
void addSceneLines(Driver& driver);

/// Touches on the controls of a mini-game.
void addLockLines(Driver& driver);

} // namespace drive
