/// The wiring of the start, of the switches between lobby and level, and of saving the settings and the profile.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void mapMainCommands(ICommandMapper& table);

} // namespace escape
