/// Registers the models of what lives between levels: the profile, the settings, the catalogue and the promotions.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerMetaModelClasses(ClassRegistry& registry);

} // namespace escape
