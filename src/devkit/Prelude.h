/// What every file of the device kit, and of the layers above it, uses: the framework and the display list.
#pragma once

#include "framework/Prelude.h"
#include "platform/Prelude.h"
#include "platform/Runtime.h"
#include "platform/clock/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextField.h"

namespace devkit {

using namespace framework;
using namespace platform;

/// Registers the clips, bundles and loaders that factories construct.
void registerDevkitClasses(ClassRegistry& registry);
/// Registers the save stores, the video players and the models of a phone's services.
void registerServiceClasses(ClassRegistry& registry);

} // namespace devkit
