/// How the lobby and game contexts tell the main context that they can be shown.
#pragma once

#include "escape/Prelude.h"

namespace escape {

LARKMONT_ENUM(ContextMessage, READY);

} // namespace escape
