/// The whole game's worst cases: every view and lock of every level, and a level entered again and again.
#include "Game.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

using namespace bench;
using namespace escape;

// The caller picks the clock: the thread's processor time leaves out waiting and other threads,
// while the monotonic clock includes them.
double millisecondsOf(clockid_t clock, const std::function<void()>& action) {
    const auto now = [&] {
        timespec time{};
        clock_gettime(clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    action();
    return now() - start;
}

/// "VmRSS" now, or "VmHWM" at its peak.
double residentMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return leadingInt(line.substr(field.size() + 1)) / 1024.0;
    // Reached when the file cannot be read or has no such field, so a missing figure does not pass
    // for zero.
    return NaN;
}

struct Worst {
    double milliseconds = 0;
    std::string where;

    // Only a strictly greater cost replaces the record, so on a tie the first place stays.
    void note(double cost, const std::string& place) {
        if (cost > milliseconds)
            *this = {cost, place};
    }
};

class Tour {
public:
    void visitEveryLevel() {
        // Draws the lobby once unmeasured, before any level can set a record.
        game.draw();
        for (const auto& level : game.find<ILevelDataListModel>()->items())
            if (!level->underConstruction())
                visitLevel(level->id());
    }

    // The dearest settled view, by the median of its repeated draws, whereas the next field holds
    // the dearest single frame during a change.
    Worst frame;
    Worst change;

private:
    void visitLevel(const std::string& id) {
        game.run("start " + id);
        game.draw();
        // A walkthrough that is still playing would act alongside the tour's own commands.
        if (const auto walkthrough = game.find<IScenarioPlayerModel>(); walkthrough->playing())
            walkthrough->stopPlayback();

        const auto level = game.find<ILevelModel>();
        for (const auto& location : level->locationList()) {
            const std::string place = id + "/" + location->id();
            go("do location_goto_specific locationId:" + location->id(), place);
            // The jump to the location stands for its first view, so a location with three views
            // needs two more steps. All of them are noted under the location's name.
            for (size_t view = 1; view < location->viewList().size(); ++view)
                go("do view_goto_next", place);
        }
        for (const auto& miniGame : level->miniGameList()) {
            // Each lock is closed before the next one opens, and the cost of closing it is noted
            // under the same lock.
            go("do minigame_init miniGameId:" + miniGame->id(), id + "/" + miniGame->id());
            go("do minigame_exit", id + "/" + miniGame->id());
        }
        game.run("do level_exit\nwait lobby");
    }

    /// Draws every frame of the change. The driver waits for loads that a window's loop would leave to the workers, so
    /// a frame's logic is counted in the game thread's own time.
    void go(const std::string& line, const std::string& place) {
        constexpr int changeFrames = 70, steadyFrames = 9;
        // Only the first frame runs the command. The other 69 advance the game by a short wait, so
        // that the whole transition is drawn and measured.
        for (int index = 0; index < changeFrames; ++index) {
            const double logic = millisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] { game.run(index ? "wait 0.01" : line); });
            change.note(logic + drawTime(), place);
        }
        // Nine draws with no logic between them. After sorting, index 4 is the median, so a single
        // stall cannot pass for the cost of the view.
        std::array<double, steadyFrames> costs;
        ranges::generate(costs, [&] { return drawTime(); });
        ranges::sort(costs);
        frame.note(costs[steadyFrames / 2], place);
    }

    // Wall time is right here because drawing ends with glFinish(), and the rendering it waits for
    // may run on other threads.
    double drawTime() {
        return millisecondsOf(CLOCK_MONOTONIC, [&] { game.draw(); });
    }

    Game game;
};

void tour(benchmark::State& timing) {
    Tour tour;
    for (auto _ : timing)
        tour.visitEveryLevel();
    timing.counters["worstFrameMs"] = tour.frame.milliseconds;
    timing.counters["worstChangeMs"] = tour.change.milliseconds;
    // This peak belongs to the whole process, so benchmarks run earlier in the same process count
    // towards it.
    timing.counters["peakMB"] = residentMegabytes("VmHWM");
    timing.SetLabel(formatText("frame {}, change {}", tour.frame.where, tour.change.where));
}

void reenter(benchmark::State& timing) {
    Game game;
    const auto enterAndLeave = [&] {
        for (const char* line : {"start level_0", "do level_exit\nwait lobby"}) {
            game.run(line);
            game.draw();
        }
    };
    // Three rounds let memory that is taken once and then kept settle before the starting figure
    // is read.
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        enterAndLeave();
    const double before = residentMegabytes("VmRSS");
    for (auto _ : timing)
        enterAndLeave();
    // The total growth over all passes, not the growth per pass: with 100 passes, 50 MB means half
    // a megabyte for each entry.
    timing.counters["grownMB"] = residentMegabytes("VmRSS") - before;
}

} // namespace

// One pass is enough, since the results are the worst cases that a full tour collects, not an
// average.
BENCHMARK(tour)->Name("Game/tour")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(reenter)->Name("Game/reenter")->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
