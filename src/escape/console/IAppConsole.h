/// The hook of a developer's console. The game attaches none; one given to the game root is told of every context.
#pragma once

#include "escape/Prelude.h"

namespace escape {

class IAppConsole : public virtual IDisposable {
public:
    virtual IAppConsole& setMainContext(const Ref<IContext>& context) = 0;
    virtual IAppConsole& setLobbyContext(const Ref<IContext>& context) = 0;
    virtual IAppConsole& setGameContext(const Ref<IContext>& context) = 0;
};

} // namespace escape
