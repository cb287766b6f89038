/// What every file of the device kit uses.
#pragma once

#include "framework/Prelude.h"
#include "platform/Prelude.h"

namespace devkit {

using namespace framework;
using namespace platform;

/// Registers the save stores, the video players and the models of a phone's services.
void registerServiceClasses(ClassRegistry& registry);

} // namespace devkit
