/*
 * Enters the framework's own types in a class registry, grouped under package names. Most entries
 * name the interfaces first and then the class that goes with them.
 */
#include "framework/Prelude.h"

#include "framework/command/CommandMapper.h"
#include "framework/factory/AppFactory.h"
#include "framework/scenixApp/ScenixInitializer.h"

namespace framework {

void registerFrameworkClasses(ClassRegistry& registry) {
    registry.package("com.braxel.core.factory").add<IAppFactoryImmutable, IAppFactory, AppFactory>();
    registry.package("com.braxel.core.mvc.command").add<ICommandMapperImmutable, ICommandMapper, CommandMapper>();
    registry.package("com.braxel.core.mvc.context").add<IContextImmutable, IContext, ContextConfigVo>();
    registry.package("com.braxel.core.mvc.model").add<IModelContainerImmutable, IModelContainer, ModelContainer>();
    registry.package("com.braxel.core.mvc.view").add<IViewContainerImmutable, IViewContainer, ViewContainer>();
    // Stands alone, with no interface before it.
    registry.package("com.braxel.extension.scenixApp.configs").add<ScenixConfig>();
    // Takes the initializer with its interface, and the stage resize type beside them.
    registry.package("com.braxel.extension.scenixApp.initializer")
        .add<IScenixInitializer, ScenixInitializer, ScenixStageResizeVo>();
}

} // namespace framework
