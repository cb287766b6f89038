/// The bases of all the engine's commands and guards.
#pragma once

#include "escape/Prelude.h"

namespace escape {

class AbstractAppCommand : public AbstractCommand {};

class AbstractAppGuards : public AbstractGuards {};

} // namespace escape
