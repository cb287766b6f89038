/// What every file of this game's own screens uses.
#pragma once

#include "escape/Prelude.h"

namespace content {

using namespace escape;

/// Registers the screens that the configuration and the levels put in place of the engine's.
void registerContentClasses(ClassRegistry& registry);

} // namespace content
