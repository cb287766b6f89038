/*
 * Runs work on other threads and hands its answers back on the thread that calls deliver. start
 * appends a Task to the list and passes its address either to the queue of the pool or to a thread
 * of its own. perform runs the work there and marks the task done under the mutex. deliver then
 * moves the done tasks out of the list and calls their answers, which ends their lives.
 */
#include "platform/io/Tasks.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

struct Tasks::Task {
    Work kind;
    std::function<void(StopToken)> work;
    std::function<void()> answer;
    StopSource stop{};
    bool done = false;
    // Declared last, so it is joined before the members that its thread uses are destroyed.
    std::jthread ownThread{};

    bool isWanted() const { return !stop.stop_requested(); }
};

/// The mutex guards the queue and each task's `done`; the list itself belongs to the game thread.
struct Tasks::State {
    static constexpr std::size_t poolSize = 4;

    std::mutex mutex;
    std::condition_variable_any queued;
    std::condition_variable finished;
    std::deque<Task*> queue;
    std::list<Task> tasks;
    // Declared last, so the workers are joined while the mutex, the queue and the tasks still
    // exist.
    std::vector<std::jthread> pool;

    void perform(Task& task) {
        // The exchange destroys the work and its captures on this thread, before the task counts
        // as done.
        if (task.isWanted())
            std::exchange(task.work, {})(task.stop.get_token());
        finish(task);
    }

    void finish(Task& task) {
        const std::lock_guard lock(mutex);
        task.done = true;
        finished.notify_all();
    }

    void enqueue(Task& task) {
        const std::lock_guard lock(mutex);
        queue.push_back(&task);
        // Each of the first four tasks adds a thread, and a fifth only joins the queue. A new
        // worker blocks on the mutex until this method returns.
        if (pool.size() < poolSize)
            pool.emplace_back([this](StopToken quit) { serveQueue(quit); });
        queued.notify_one();
    }

    void serveQueue(const StopToken& quit) {
        std::unique_lock lock(mutex);
        // After a stop request the wait still returns true while the queue holds tasks, so a
        // worker leaves only once it is empty.
        while (queued.wait(lock, quit, [&] { return !queue.empty(); })) {
            Task& task = *queue.front();
            queue.pop_front();
            // finish locks the same mutex, so it must be free while the task runs.
            lock.unlock();
            perform(task);
            lock.lock();
        }
    }

    std::list<Task> takeFinished() {
        const std::lock_guard lock(mutex);
        std::list<Task> taken;
        // The iterator steps on before the splice, which carries its node into the other list.
        // Splicing leaves each Task at its address.
        for (auto next = tasks.begin(); next != tasks.end();)
            if (const auto task = next++; task->done)
                taken.splice(taken.end(), tasks, task);
        return taken;
    }
};

Tasks::Tasks() : state(std::make_unique<State>()) {}

Tasks::~Tasks() {
    // All tasks are told to stop before the first join, so they wind down side by side.
    for (auto& task : state->tasks)
        task.stop.request_stop();
}

Job Tasks::start(Work kind, std::function<void(StopToken)> work, std::function<void()> answer) {
    // A list keeps its elements in place, so the references held by workers survive later
    // additions and removals.
    Task& task = state->tasks.emplace_back(Task{kind, std::move(work), std::move(answer)});
    if (!task.work)
        state->finish(task);
    else if (kind == Work::Local)
        state->enqueue(task);
    else
        task.ownThread = std::jthread([shared = state.get(), &task] { shared->perform(task); });
    return Job(task.stop);
}

Job Tasks::post(Callback<> answer) {
    return start(Work::Local, {}, [answer = std::move(answer)] { answer(); });
}

void Tasks::deliver(const std::function<void(const std::exception&)>& onError) {
    // The batch is a list of its own and no lock is held, so an answer may start more work. An
    // answer may also cancel a later one of the same batch, as each is checked just before its
    // call.
    for (auto& task : state->takeFinished()) {
        try {
            if (task.isWanted())
                task.answer();
        } catch (const std::exception& error) {
            onError(error);
        }
    }
}

bool Tasks::isBusy(Work kind) const {
    // No lock is needed, because `done` is not read.
    return ranges::any_of(state->tasks, [&](const Task& task) { return task.kind == kind && task.isWanted(); });
}

void Tasks::waitForLocalWork() {
    const auto isAwaited = [](const Task& task) { return task.kind == Work::Local && task.isWanted() && !task.done; };
    std::unique_lock lock(state->mutex);
    state->finished.wait(lock, [&] { return ranges::none_of(state->tasks, isAwaited); });
}

} // namespace platform
