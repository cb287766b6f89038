/// Registers the commands that start the application and carry it from state to state.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerFlowCommandClasses(ClassRegistry& registry);

} // namespace escape
