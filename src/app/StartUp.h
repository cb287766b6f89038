/// The program's entry: a loading bar, and the hand-over from it to the game root.
#pragma once

#include "app/Prelude.h"
#include "escape/console/IAppConsole.h"
#include "framework/preloader/AbstractInternalPreloader.h"

namespace app {

/// `runtime().launch(make<StartUp>())` starts the game.
class StartUp final : public AbstractInternalPreloader {
public:
    explicit StartUp(Ref<IAppConsole> console = nullptr) : console(std::move(console)) {}

private:
    void appLoaded() override;

    const Ref<IAppConsole> console;
};

/// Puts the game root on the stage in its own place.
class PreInit final : public Sprite {
public:
    PreInit(Ref<LoaderInfo> loaderInfo, Ref<IAppConsole> console)
        : loaderInfo(std::move(loaderInfo)), console(std::move(console)) {}

    void init() override;

private:
    void startGame();

    const Ref<LoaderInfo> loaderInfo;
    const Ref<IAppConsole> console;
};

} // namespace app
