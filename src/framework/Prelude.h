/// The application framework as a whole: what every model, view, command and context is written with.
#pragma once

#include "base/Prelude.h"
#include "framework/context/Context.h"
#include "framework/factory/ClassRegistry.h"

namespace framework {

void registerFrameworkClasses(ClassRegistry& registry);

} // namespace framework
