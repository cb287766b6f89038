#include "platform/io/Tasks.h"

#include "platform/io/Downloads.h"

#include <algorithm>
#include <list>
#include <utility>

// The page has one thread: work runs between frames, at the delivery after the one at which it was asked for, and
// what it needs from the browser arrives meanwhile.
namespace platform {

struct Tasks::Task {
    Work kind;
    std::function<void(StopToken)> work;
    std::function<void()> answer;
    StopSource stop{};
    bool done = false;
    /// While the work waits for a download, the number to abandon it by; the flag falls when it arrives.
    int download = 0;
    std::shared_ptr<bool> awaiting{};
    std::vector<std::string> downloaded{};

    bool isWanted() const { return !stop.stop_requested(); }
    bool isRunnable() const { return !done && !awaiting; }

    void perform() {
        if (!isWanted()) {
            done = true;
            finish();
            return;
        }
        try {
            work(stop.get_token());
            done = true;
        } catch (const AwaitingBrowser& missing) {
            await(missing);
        }
        if (done)
            finish();
    }

    void finish() {
        work = {};
        for (const std::string& address : std::exchange(downloaded, {}))
            downloads::release(address);
    }

    void await(const AwaitingBrowser& missing) {
        downloaded.push_back(missing.address);
        awaiting = std::make_shared<bool>(true);
        download = downloads::start(missing, [flag = std::weak_ptr<bool>(awaiting)] {
            if (const auto raised = flag.lock())
                *raised = false;
        });
        if (download == 0)
            awaiting.reset();
    }

    /// Whether it is ready to be run again.
    bool hasArrived() {
        if (awaiting && !*awaiting)
            awaiting.reset();
        return !awaiting;
    }

    void abandon() {
        if (awaiting)
            downloads::abandon(download);
        awaiting.reset();
    }
};

struct Tasks::State {
    std::list<Task> tasks;

    void runWaitingWork() {
        for (Task& task : tasks) {
            if (task.done)
                continue;
            if (!task.isWanted()) {
                task.abandon();
                task.finish();
                task.done = true;
            } else if (task.hasArrived()) {
                task.perform();
            }
        }
    }

    std::list<Task> takeFinished() {
        std::list<Task> taken;
        for (auto next = tasks.begin(); next != tasks.end();)
            if (const auto task = next++; task->done)
                taken.splice(taken.end(), tasks, task);
        return taken;
    }
};

Tasks::Tasks() : state(std::make_unique<State>()) {}

Tasks::~Tasks() {
    for (auto& task : state->tasks) {
        task.stop.request_stop();
        task.abandon();
    }
}

Job Tasks::start(Work kind, std::function<void(StopToken)> work, std::function<void()> answer) {
    Task& task = state->tasks.emplace_back(Task{kind, std::move(work), std::move(answer)});
    task.done = !task.work;
    return Job(task.stop);
}

Job Tasks::post(Callback<> answer) {
    return start(Work::Local, {}, [answer = std::move(answer)] { answer(); });
}

void Tasks::deliver(const std::function<void(const std::exception&)>& onError) {
    state->runWaitingWork();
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
    return std::any_of(state->tasks.begin(), state->tasks.end(),
                       [&](const Task& task) { return task.kind == kind && task.isWanted(); });
}

// Nothing can be waited for on the page's thread, so this does the local work that can be done now.
void Tasks::waitForLocalWork() {
    for (Task& task : state->tasks)
        if (task.kind == Work::Local && task.isRunnable())
            task.perform();
}

} // namespace platform
