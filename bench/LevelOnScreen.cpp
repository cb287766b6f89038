/// What the first level costs in the real game at 1920x1080: to open, to draw its fullest view, and to take the
/// picture that the level-complete screen shows.
#include "Game.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

void goToFullestView(Game& game) {
    game.run(R"(
        start level_0
        wait 2
        tap layer backBtn
        wait for item drawer_key
        tap item drawer_key
        tap item to_nightstand
        wait for item drawer
        drag inventory drawer_key drawer
        tap item matches
        tap layer backBtn
        wait for layer okBtn
        tap layer okBtn
        wait 1
        do item_collect id:poker
        do item_collect id:candle
        tap layer leftBtn
        wait 4
        expect item to_mantel
    )");
}

void levelFrame(benchmark::State& timing) {
    Game game;
    goToFullestView(game);
    game.draw();
    for (auto _ : timing)
        game.draw();
    timing.counters["drawCalls"] = runtime().screen().drawCalls();
}

/// The whole stage at half size, a little more than the scene alone that the game draws.
void levelPicture(benchmark::State& timing) {
    Game game;
    goToFullestView(game);
    game.draw();
    for (auto _ : timing)
        benchmark::DoNotOptimize(
            runtime().screen().picture(runtime().stage().root(), {.a = 0.5, .d = 0.5}, {960, 540}));
}

/// What the player waits for beyond the fades: the level's loading and building, and its first frame. The music and
/// the first background load during the last fade.
void levelLoad(benchmark::State& timing) {
    Game game;
    game.draw();
    for (auto _ : timing) {
        game.run("do level_selected_change id:level_0\ndo level_start");
        game.waitUntilLevelIsReady();
        timing.PauseTiming();
        game.run("wait level");
        timing.ResumeTiming();
        game.draw();
        timing.PauseTiming();
        game.run("do level_exit\nwait lobby");
        timing.ResumeTiming();
    }
}

} // namespace

BENCHMARK(levelFrame)->Name("Frame/level")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(levelPicture)->Name("Frame/levelPicture")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(levelLoad)->Name("Level/open")->Unit(benchmark::kMillisecond)->UseRealTime();
