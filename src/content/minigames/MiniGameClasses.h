/// Registers the screens that a level can name as a mini-game's type.
#pragma once

#include "content/Prelude.h"

namespace content {

void registerMiniGameClasses(ClassRegistry::Package package);

} // namespace content
