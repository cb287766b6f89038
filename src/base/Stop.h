/// Asking work to stop: a source that asks, tokens that the work reads, and callbacks that run when it is asked.
#pragma once

#if __has_include(<stop_token>)
#include <stop_token>
#else
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#endif

namespace base {

#if __has_include(<stop_token>)

using StopToken = std::stop_token;
using StopSource = std::stop_source;
inline constexpr auto noStopState = std::nostopstate;

template <class Function>
class StopCallback : public std::stop_callback<Function> {
public:
    using std::stop_callback<Function>::stop_callback;
};

#else

/// Where the library has none, there are no threads either (the browser's page), so the state needs no lock.
namespace stopping {

struct Callback {
    virtual void run() = 0;

protected:
    ~Callback() = default;
};

struct State {
    bool requested = false;
    std::vector<Callback*> callbacks;
};

} // namespace stopping

class StopToken {
public:
    StopToken() noexcept = default;

    bool stop_requested() const noexcept { return state && state->requested; }
    bool stop_possible() const noexcept { return state != nullptr; }

private:
    friend class StopSource;
    template <class>
    friend class StopCallback;
    explicit StopToken(std::shared_ptr<stopping::State> state) noexcept : state(std::move(state)) {}

    std::shared_ptr<stopping::State> state;
};

struct NoStopState {
    explicit NoStopState() = default;
};
inline constexpr NoStopState noStopState{};

class StopSource {
public:
    StopSource() : state(std::make_shared<stopping::State>()) {}
    explicit StopSource(NoStopState) noexcept {}

    StopToken get_token() const noexcept { return StopToken(state); }
    bool stop_requested() const noexcept { return state && state->requested; }
    bool stop_possible() const noexcept { return state != nullptr; }

    /// Runs each callback once, the last made first as GCC's library does; one may destroy another, which then does
    /// not run.
    bool request_stop() {
        if (!state || state->requested)
            return false;
        state->requested = true;
        const auto keep = state;
        while (!keep->callbacks.empty()) {
            stopping::Callback* next = keep->callbacks.back();
            keep->callbacks.pop_back();
            next->run();
        }
        return true;
    }

private:
    std::shared_ptr<stopping::State> state;
};

template <class Function>
class StopCallback final : stopping::Callback {
public:
    template <class F>
    StopCallback(const StopToken& token, F&& function) : function(std::forward<F>(function)) {
        if (token.stop_requested())
            this->function();
        else if (token.state)
            (state = token.state)->callbacks.push_back(this);
    }
    ~StopCallback() {
        if (state)
            std::erase(state->callbacks, static_cast<stopping::Callback*>(this));
    }
    StopCallback(const StopCallback&) = delete;
    StopCallback& operator=(const StopCallback&) = delete;

private:
    void run() override { function(); }

    Function function;
    std::shared_ptr<stopping::State> state;
};

#endif

template <class Function>
StopCallback(StopToken, Function) -> StopCallback<Function>;

} // namespace base
