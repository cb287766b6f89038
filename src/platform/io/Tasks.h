/// Work done off the game thread, whose answers reach the game between frames and never inside the call that asked.
#pragma once

#include "base/Stop.h"
#include "platform/Prelude.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// What a piece of work made, or why it failed.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    T* operator->() { return &*value; }
};

/// An answer may move the value out of the outcome.
template <class T>
using Answer = Callback<Outcome<T>&>;

/// A handle on work whose answer is still to come. Dropping the handle does not cancel the work.
class Job {
public:
    Job() = default;

    /// The answer will not arrive, even when the work is already done. Harmless at any time.
    void cancel() { stop.request_stop(); }

private:
    friend class Tasks;
    explicit Job(StopSource stop) : stop(std::move(stop)) {}

    StopSource stop{noStopState};
};

/// Local work shares a few threads and always ends by itself; each network request waits on a thread of its own.
enum class Work { Local, Network };

/// Used from the game thread only.
class Tasks {
public:
    Tasks();
    /// Stops all work and drops its answers.
    ~Tasks();

    /// Runs `work(stopToken)` on a worker, so it must not touch or capture game objects. What it throws becomes the
    /// outcome's error.
    template <class Function, class T = std::invoke_result_t<Function, StopToken>>
    Job run(Work kind, Function work, Answer<std::type_identity_t<T>> answer) {
        const auto outcome = std::make_shared<Outcome<T>>();
        auto attempt = [outcome, work = std::move(work)](StopToken stop) mutable {
            try {
                outcome->value.emplace(work(std::move(stop)));
            } catch (const std::exception& error) {
                outcome->error = error.what();
            }
        };
        return start(kind, std::move(attempt), [outcome, answer = std::move(answer)] { answer(*outcome); });
    }

    /// An answer that needs no work: it arrives with the next delivery.
    Job post(Callback<> answer);

    /// Calls the answers that are ready, in the order of asking; those asked for meanwhile wait for the next delivery.
    /// What an answer throws goes to `onError`, and the others still arrive.
    void deliver(const std::function<void(const std::exception&)>& onError);

    /// Whether work of this kind is running or waiting to be delivered. Cancelled work does not count.
    bool isBusy(Work kind) const;

    /// Blocks until all local work is ready to be delivered.
    void waitForLocalWork();

private:
    struct Task;
    struct State;

    Job start(Work kind, std::function<void(StopToken)> work, std::function<void()> answer);

    std::unique_ptr<State> state;
};

} // namespace platform
