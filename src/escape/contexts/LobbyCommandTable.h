/// The wiring of the lobby: which commands answer its screens and the application's models.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void mapLobbyCommands(ICommandMapper& table);

} // namespace escape
