/// The way in for the browser's play scripts. A page opened for tests (its address asks `test=1`) answers, from the
/// page's script, where a layer, an item or a carried thing's cell takes a touch, which texts are visible, which
/// sounds play and in which state the game is. The desktop is played by its driver instead, and has no such hook.
#pragma once

#include "app/Prelude.h"
#include "escape/console/IAppConsole.h"

namespace app {

/// The console that the game root is given: the hook's own on a page opened for tests, otherwise none.
Ref<IAppConsole> testConsole();

} // namespace app
