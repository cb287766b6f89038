/*
 * Enters interfaces and model classes in the class registry under package names, so that a
 * configuration file can refer to them by text. A name that the registry lacks makes
 * FactoriesConfig throw while it reads a node.
 */
#include "escape/models/AppClasses.h"

#include "escape/models/alert/AlertModel.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/config/engine/EngineConfigModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/models/pause/PauseModel.h"
#include "escape/models/resources/ResourceModels.h"
#include "escape/models/state/StateModel.h"

namespace escape {

void registerAppModelClasses(ClassRegistry& registry) {
    const auto models = [&](const std::string& name) { return registry.package("com.quorvane.escape.models." + name); };

    models("state").add<IStateModelImmutable, IStateModel, StateModel>();
    models("appState").add<IAppModelImmutable, IAppModel, AppModel>();
    models("pause").add<IPauseModelImmutable, IPauseModel, PauseModel>();
    models("alert").add<IAlertModelImmutable, IAlertModel, AlertModel>();
    models("locale").add<ILocaleModelImmutable, ILocaleModel, LocaleModel>();
    models("config.engine").add<IEngineConfigModelImmutable, IEngineConfigModel, EngineConfigModel>();
    // These four have no separate Immutable interface: each class is entered with one interface,
    // and two add calls are chained on the same package.
    models("resources")
        .add<IMainResourceModel, MainResourceModel, ILobbyResourcesModel, LobbyResourcesModel>()
        .add<IGameResourcesModel, GameResourcesModel, IMiniGameResourcesModel, MiniGameResourcesModel>();
}

} // namespace escape
