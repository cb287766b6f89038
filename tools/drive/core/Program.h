/// All of larkmont-drive but the game itself: its command line, its script and its console.
#pragma once

#include "drive/core/Driver.h"

namespace drive {

/// `startGame` is called once the runtime exists, to launch the game and to add the lines that know about it.
int runDriver(int argc, const char* const* argv, const std::function<void(Driver&)>& startGame);

} // namespace drive
