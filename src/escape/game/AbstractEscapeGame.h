/// The root of a game: it fills the five factories from the configuration, and launches the engine.
#pragma once

#include "escape/console/IAppConsole.h"
#include "escape/game/AppVersion.h"
#include "platform/Application.h"
#include "platform/display/DisplayObjectContainer.h"

namespace escape {

class FactoriesConfig;
class FactoriesConfigLoader;

class IEscapeGame : public virtual Object {};

class AbstractEscapeGame : public Sprite, public virtual IEscapeGame {
public:
    explicit AbstractEscapeGame(Ref<LoaderInfo> loaderInfo, Ref<IAppConsole> console = nullptr);

    void init() override;
    /// Ends the game: the contexts with all that they hold, then the factories.
    void dispose() override;

protected:
    const Ref<IAppFactory> engineFactory;
    const Ref<IAppFactory> uiFactory;
    const Ref<IAppFactory> viewFactory;
    const Ref<IAppFactory> modelFactory;
    const Ref<IAppFactory> contextFactory;

private:
    void configureMappings(const FactoriesConfig& config);
    void launch();

    const Ref<LoaderInfo> loaderInfo;
    const Ref<IAppConsole> console;
    AppVersion app;
    Ref<FactoriesConfigLoader> factoriesConfigsLoader;
};

} // namespace escape
