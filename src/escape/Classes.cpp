#include "escape/Prelude.h"

#include "escape/commands/FlowClasses.h"
#include "escape/models/AppClasses.h"
#include "escape/models/LevelClasses.h"

namespace escape {

void registerEscapeClasses(ClassRegistry& registry) {
    registerAppModelClasses(registry);
    registerLevelModelClasses(registry);
    registerFlowCommandClasses(registry);
}

} // namespace escape
