/// Registers the lobby's screens and the audio players.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void registerLobbyViewClasses(ClassRegistry& registry);

} // namespace escape
