/// What every file of the device kit uses.
#pragma once

#include "framework/Prelude.h"
#include "platform/Prelude.h"

namespace devkit {

using namespace framework;
using namespace platform;

} // namespace devkit
