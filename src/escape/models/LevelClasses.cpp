#include "escape/models/LevelClasses.h"

#include "escape/models/common/AppObjectModel.h"

namespace escape {

void registerLevelModelClasses(ClassRegistry& registry) {
    registry.package("com.quorvane.escape.models.common").add<IAppObjectModelImmutable, IAppObjectModel>();
}

} // namespace escape
