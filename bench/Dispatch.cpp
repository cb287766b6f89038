/// A view's message bubbling to a context that runs a guarded command.
#include "Allocations.h"
#include "framework/Prelude.h"
#include "framework/factory/AppFactory.h"

#include <benchmark/benchmark.h>

namespace {

using namespace framework;

LARKMONT_ENUM(DrawerViewMessage, PULLED);

class DrawerIsFreeGuards final : public AbstractGuards {
public:
    // The benchmark sends "drawer", which passes, so the command behind this guard runs too.
    bool allows() const override { return *id != "stuck"; }

private:
    Autowired<std::string> id{this, "id", Optional};
};

class PullDrawerCommand final : public AbstractCommand {
public:
    // Uses both injected values, 6 + 1 = 7 for "drawer" and state 1, and keeps the compiler from
    // dropping the reads.
    void execute() override { benchmark::DoNotOptimize(id->size() + *state); }

private:
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<std::string> id{this, "id", Optional};
    Autowired<int> state{this, "state", Optional};
};

void dispatch(benchmark::State& timing, bool withData) {
    registerFrameworkClasses(ClassRegistry::instance());
    ClassRegistry::instance().package("bench").add<AbstractContext, DrawerIsFreeGuards, PullDrawerCommand>();
    const auto factory = make<AppFactory>();
    const auto context = factory->mapToValue<IAppFactory>(factory).getInstance<AbstractContext>();
    const auto view = make<AbstractView>();
    context->addView(view).map<PullDrawerCommand>(DrawerViewMessage::PULLED).addGuards<DrawerIsFreeGuards>();

    // The record is built inside the timed call, so its own allocations count in the figure with
    // data.
    const auto pull = [&] {
        view->bubbleMessage(DrawerViewMessage::PULLED, withData ? Record{{"id", "drawer"}, {"state", 1}} : Value());
    };
    // One message before the count starts keeps first-use costs out of both the time and the
    // allocations.
    pull();
    const size_t before = bench::allocationCount();
    for (auto _ : timing)
        pull();
    const auto allocations = static_cast<double>(bench::allocationCount() - before);
    // Averaged over the passes: 5000 allocations in 1000 passes show as 5.
    timing.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};

    context->disposeWithAllChildren();
    factory->dispose();
}

} // namespace

// The case name is left empty because Name() replaces the whole generated name.
BENCHMARK_CAPTURE(dispatch, , true)->Name("Dispatch");
BENCHMARK_CAPTURE(dispatch, , false)->Name("Dispatch/noData");
