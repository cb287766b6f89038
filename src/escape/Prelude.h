/// What every file of the escape-room engine uses.
#pragma once

#include "devkit/Prelude.h"

namespace escape {

using namespace devkit;

/// Registers the classes of every module of the engine.
void registerEscapeClasses(ClassRegistry& registry);

} // namespace escape
