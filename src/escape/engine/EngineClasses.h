/// Registers the engine and its contexts.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerEngineClasses(ClassRegistry& registry);

} // namespace escape
