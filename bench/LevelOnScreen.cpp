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

double millisecondsNow(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// That view played as a window plays it, a frame's logic and then its drawing up to the rasteriser's end, after a
/// second of warm-up: the dearest frame, and the one that only a hundredth are dearer than, which a busy machine's
/// stalls leave alone. The game thread's processor time is our code with the GL driver's work on that thread; the rest
/// of the frame's time goes to the rasteriser's own threads.
void levelSteadyFrame(benchmark::State& timing) {
    constexpr int warmUpFrames = 60;
    Game game;
    goToFullestView(game);
    const auto frame = [&] {
        game.robot().runFrames(1);
        game.draw();
    };
    for (int index = 0; index < warmUpFrames; ++index)
        frame();
    std::vector<double> frames;
    double gameThread = 0;
    for (auto _ : timing) {
        const double start = millisecondsNow(CLOCK_MONOTONIC);
        const double ownStart = millisecondsNow(CLOCK_THREAD_CPUTIME_ID);
        frame();
        gameThread += millisecondsNow(CLOCK_THREAD_CPUTIME_ID) - ownStart;
        frames.push_back(millisecondsNow(CLOCK_MONOTONIC) - start);
    }
    ranges::sort(frames);
    timing.counters["worstMs"] = frames.back();
    timing.counters["p99Ms"] = frames[frames.size() * 99 / 100];
    timing.counters["gameThreadMs"] = benchmark::Counter(gameThread, benchmark::Counter::kAvgIterations);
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
BENCHMARK(levelSteadyFrame)->Name("Frame/levelSteady")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(levelPicture)->Name("Frame/levelPicture")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(levelLoad)->Name("Level/open")->Unit(benchmark::kMillisecond)->UseRealTime();
