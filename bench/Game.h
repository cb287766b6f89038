/// The real game at 1920x1080, for the benchmarks that play it.
#pragma once

#include "drive/game/GameLines.h"
#include "platform/window/Screen.h"

#include <GLES2/gl2.h>

namespace bench {

using namespace platform;
namespace fs = std::filesystem;

// Redirecting returns the sink that was in place, and the destructor puts it back.
struct Silence {
    ~Silence() { Log::redirect(printing); }

    const Log::Sink printing = Log::redirect([](LogChannel, const std::string&) {});
};

/// A new player's game, under the driver.
class Game {
public:
    Game() { run("wait lobby"); }

    void run(std::string_view script) { driver->runScript(script); }

    void waitUntilLevelIsReady() {
        if (!driver->robot().waitUntil([this] { return console->mainState() == escape::MainState::GAME; }))
            throw Error("The level did not load");
    }

    template <class T>
    Ref<T> find() const {
        return console->find<T>();
    }

    drive::Robot& robot() { return driver->robot(); }

    void draw() {
        game.screen().draw();
        glFinish();
    }

private:
    static Options newPlayer() {
        const fs::path dataDir = fs::temp_directory_path() / "larkmont-bench-level";
        // Runs before the runtime is built on this directory, so no progress from an earlier game
        // is left to load.
        fs::remove_all(dataDir);
        return {.dataDir = dataDir, .window = {1920, 1080}, .offScreen = true, .seed = 1};
    }

    // The order of these members matters. Silence is built first and destroyed last, so it also
    // covers the runtime's start and end. The driver needs the runtime, and launching the game
    // needs the driver. The constructor waits for the lobby only once all four exist.
    const Silence silence;
    Runtime game{newPlayer()};
    const Ref<drive::Driver> driver = make<drive::Driver>();
    const Ref<escape::GameConsole> console = drive::launchGame(*driver);
};

} // namespace bench
