/*
 * Takes a game from five empty factories to an engine on the screen. init() starts a loader, which
 * calls configureMappings for each configuration file and then launch. launch adds the values that
 * are known only at run time, and asks engineFactory for the engine.
 */
#include "escape/game/AbstractEscapeGame.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/engine/EscapeEngine.h"
#include "escape/game/FactoriesConfigLoader.h"
#include "framework/factory/AppFactory.h"

namespace escape {

AbstractEscapeGame::AbstractEscapeGame(Ref<LoaderInfo> loaderInfo, Ref<IAppConsole> console)
    : engineFactory(make<AppFactory>()),
      uiFactory(make<AppFactory>()),
      viewFactory(make<AppFactory>()),
      modelFactory(make<AppFactory>()),
      contextFactory(make<AppFactory>()),
      loaderInfo(std::move(loaderInfo)),
      console(std::move(console)) {}

void AbstractEscapeGame::init() {
    Sprite::init();
    // The four share the type IAppFactory, so the name is what tells their mappings apart.
    engineFactory->mapToValue<IAppFactory>(uiFactory, "uiFactory");
    engineFactory->mapToValue<IAppFactory>(viewFactory, "viewFactory");
    engineFactory->mapToValue<IAppFactory>(modelFactory, "modelFactory");
    engineFactory->mapToValue<IAppFactory>(contextFactory, "contextFactory");

    app = AppVersion::ofRunningGame();
    factoriesConfigsLoader =
        make<FactoriesConfigLoader>(app, Callback<const FactoriesConfig&>(this, &AbstractEscapeGame::configureMappings),
                                    Callback<>(this, &AbstractEscapeGame::launch));
}

void AbstractEscapeGame::dispose() {
    if (isDisposed())
        return;
    factoriesConfigsLoader = nullptr;
    // The base class is disposed while the factories are still in working order; they follow last.
    Sprite::dispose();
    for (const auto& factory : {engineFactory, uiFactory, viewFactory, modelFactory, contextFactory})
        factory->dispose();
}

void AbstractEscapeGame::configureMappings(const FactoriesConfig& config) {
    // Runs for the main file and then for the platform's, so each factory gets the platform's
    // entries second.
    uiFactory->appendMappingConfig(config.uiFactory);
    viewFactory->appendMappingConfig(config.viewFactory);
    modelFactory->appendMappingConfig(config.modelFactory);
    contextFactory->appendMappingConfig(config.contextFactory);
    engineFactory->appendMappingConfig(config.engineFactory);
    // For version "1.2.5" this maps "1002005", whereas launch gives uiFactory the plain "1.2.5"
    // under the same name.
    if (PlatformUtils::isAndroid())
        modelFactory->mapToValue<std::string>(app.getLongVersion(), "apkVersion");
}

void AbstractEscapeGame::launch() {
    log("Launching app...");
    factoriesConfigsLoader = nullptr;
    contextFactory->mapToValue<std::string>(app.version, "appVersion");
    contextFactory->mapToValue<std::string>(app.id, "appId");
    uiFactory->mapToValue<std::string>(app.version, "apkVersion");
    contextFactory->mapToValue<LoaderInfo>(loaderInfo);
    if (console)
        contextFactory->mapToValue<IAppConsole>(console);
    // This comes last because the engine is built from the mappings: those of both files and the
    // run-time values must be in place.
    addChild(engineFactory->getInstance<IEscapeEngine>()->displayObject());
}

} // namespace escape
