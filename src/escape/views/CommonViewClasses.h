/// Registers the common widgets, and the screens that serve every context: fades, blockers, alerts and the like.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerCommonViewClasses(ClassRegistry& registry);

} // namespace escape
