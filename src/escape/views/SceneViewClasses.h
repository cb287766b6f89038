/// Registers the scene, the mini-game host, the inventory, the item close-up and the navigation controls.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerSceneViewClasses(ClassRegistry& registry);

} // namespace escape
