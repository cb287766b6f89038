/// The commands and guards of a level, with the aliases by which level data names them.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerGameplayClasses(ClassRegistry& registry);

} // namespace escape
