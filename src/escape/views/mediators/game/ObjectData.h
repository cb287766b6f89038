/// How the scene and the inventory name a level object in their messages.
#pragma once

#include "escape/models/levelObjects/LevelObjectModel.h"

namespace escape {

inline Record dataOf(const Ref<ILevelObjectModelImmutable>& object) {
    return {{"model", object}, {"id", object->id()}};
}

} // namespace escape
