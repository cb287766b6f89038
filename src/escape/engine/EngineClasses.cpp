/*
 * Adds the engine with its root container, and the three contexts with their interfaces and the
 * command that logs exceptions, to the class registry under two package names.
 */
#include "escape/engine/EngineClasses.h"

#include "escape/contexts/GameContext.h"
#include "escape/contexts/LobbyContext.h"
#include "escape/contexts/LogExceptionCommand.h"
#include "escape/contexts/MainContext.h"
#include "escape/engine/EscapeEngine.h"

namespace escape {

void registerEngineClasses(ClassRegistry& registry) {
    registry.package("com.quorvane.escape.engine").add<IEscapeEngine, EscapeEngine, TopViewContainer>();
    registry.package("com.quorvane.escape.contexts")
        .add<IMainContext, MainContext, ILobbyContext, LobbyContext, IGameContext, GameContext, LogExceptionCommand>();
}

} // namespace escape
