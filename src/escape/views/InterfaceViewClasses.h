/// Registers a level's interface: its buttons and tooltip, walkthroughs, hints, the coin shop and the star screen.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerInterfaceViewClasses(ClassRegistry& registry);

} // namespace escape
