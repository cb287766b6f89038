#include "escape/Prelude.h"

#include "escape/models/AppClasses.h"
#include "escape/models/LevelClasses.h"

namespace escape {

void registerEscapeClasses(ClassRegistry& registry) {
    registerAppModelClasses(registry);
    registerLevelModelClasses(registry);
}

} // namespace escape
