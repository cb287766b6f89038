/// What every file of the program's entry uses.
#pragma once

#include "content/Prelude.h"

namespace app {

using namespace content;

/// Registers the classes of every layer. Calling it again changes nothing.
void registerAllClasses();

} // namespace app
