/// What every file of the platform layer uses.
#pragma once

#include "base/Prelude.h"

namespace platform {

using namespace base;

} // namespace platform
