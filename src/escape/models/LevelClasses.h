/// The models of a level and of its play session, as factories know them.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerLevelModelClasses(ClassRegistry& registry);

} // namespace escape
