/// Registers the commands and guards of what lives between levels.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerMetaCommandClasses(ClassRegistry& registry);

} // namespace escape
