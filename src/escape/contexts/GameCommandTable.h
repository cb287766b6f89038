/// The wiring of gameplay: which commands answer which message, in which order and behind which guards.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void mapGameCommands(ICommandMapper& table);

} // namespace escape
