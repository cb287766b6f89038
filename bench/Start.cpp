/// From a new runtime to the beginning of the first fade, with the shipped assets and a new player.
#include "drive/game/GameLines.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace drive;

void startToFirstFade(benchmark::State& timing) {
    const auto saves = std::filesystem::temp_directory_path() / formatText("larkmont-bench-{}", getpid());
    const auto previousSink = Log::redirect([](LogChannel, const std::string&) {});
    const ScopeExit restoreLog([&] { Log::redirect(previousSink); });

    for (auto _ : timing) {
        const ScopeExit forgetPlayer([&] { std::filesystem::remove_all(saves); });
        Runtime game({.dataDir = saves, .offScreen = true});
        const auto driver = make<Driver>();
        const auto console = launchGame(*driver);
        if (!driver->robot().waitUntil([&] { return console->mainState() == MainState::LOBBY; }))
            timing.SkipWithError("The game did not start");
    }
}

BENCHMARK(startToFirstFade)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
