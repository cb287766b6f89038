#include "escape/Prelude.h"

#include "escape/models/LevelClasses.h"

namespace escape {

void registerEscapeClasses(ClassRegistry& registry) {
    registerLevelModelClasses(registry);
}

} // namespace escape
