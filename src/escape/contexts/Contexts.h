/// The three contexts. The main one lives for the whole run; the lobby's and a level's are its child models.
#pragma once

#include "escape/contexts/ContextMessage.h"

namespace escape {

class IMainContext : public virtual IContext {};

class IModuleContext : public virtual IContext {};

class ILobbyContext : public virtual IModuleContext {};

class IGameContext : public virtual IModuleContext {};

} // namespace escape
