/*
 * Supplies a null console, so the game root starts without one.
 */
#include "app/TestHook.h"

namespace app {

Ref<IAppConsole> testConsole() {
    return nullptr;
}

} // namespace app
