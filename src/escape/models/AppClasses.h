/// Registers the models of the application's flow: states, pause, alerts, texts and loaded resources.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerAppModelClasses(ClassRegistry& registry);

} // namespace escape
