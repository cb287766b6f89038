/*
 * Fills one ClassRegistry with the classes of the whole engine by passing it to the register
 * function of each module in turn. What is registered, and under which alias, is decided in the
 * module's own source, so a class added to a listed module changes nothing here, while a new
 * module needs its include and its call.
 */
#include "escape/Prelude.h"

#include "escape/commands/FlowClasses.h"
#include "escape/commands/MetaClasses.h"
#include "escape/commands/game/GameplayClasses.h"
#include "escape/engine/EngineClasses.h"
#include "escape/models/AppClasses.h"
#include "escape/models/LevelClasses.h"
#include "escape/models/MetaClasses.h"
#include "escape/views/CommonViewClasses.h"
#include "escape/views/InterfaceViewClasses.h"
#include "escape/views/LobbyViewClasses.h"
#include "escape/views/SceneViewClasses.h"

namespace escape {

void registerEscapeClasses(ClassRegistry& registry) {
    registerEngineClasses(registry);
    registerAppModelClasses(registry);
    registerLevelModelClasses(registry);
    registerMetaModelClasses(registry);
    registerFlowCommandClasses(registry);
    registerMetaCommandClasses(registry);
    registerGameplayClasses(registry);
    registerCommonViewClasses(registry);
    registerLobbyViewClasses(registry);
    registerSceneViewClasses(registry);
    registerInterfaceViewClasses(registry);
}

} // namespace escape
