/// The log: one general channel that is printed, and five topic channels that are silent unless asked for.
#pragma once

#include "base/CallSite.h"
#include "base/Value.h"

#include <functional>

namespace base {

enum class LogChannel { General, Failure, Debug, Commands, Progress, Scenarios, Errors };

/// Where log lines go. Lines are written from the game's thread only.
class Log {
public:
    using Sink = std::function<void(LogChannel, const std::string& line)>;

    /// Whether the topic channels are printed too.
    static void setVerbose(bool verbose);

    /// Whether each line of log() begins with its caller's class, as "[escape::MainContext]: ".
    static void setNamesCallers(bool namesCallers);

    /// Hands the lines of every channel to the sink in place of printing them; an empty sink restores printing.
    /// Returns the previous sink.
    static Sink redirect(Sink sink);

    static bool isHeard(LogChannel channel);
    static void write(LogChannel channel, std::initializer_list<Value> pieces, std::string_view caller = {});
};

/// Writes one line: its arguments as texts, joined with ",".
struct LogFunction {
    LogChannel channel;

    template <class... Pieces>
    void operator()(const Pieces&... pieces) const {
        if (Log::isHeard(channel))
            Log::write(channel, {Value(pieces)...});
    }
};

/// The first argument of log(), which brings the place of the call with it.
struct LogOpening {
    template <class Piece>
    LogOpening(const Piece& piece, CallSite call = CallSite::current()) : piece(piece), caller(call.function_name()) {}

    Value piece;
    const char* caller;
};

/// To standard output. Begin with a text: a lone number would go to the C library's logarithm.
template <class... Pieces>
void log(const LogOpening& first, const Pieces&... rest) {
    Log::write(LogChannel::General, {first.piece, Value(rest)...}, first.caller);
}

/// To standard error: what stops the start, or was thrown and not caught.
inline constexpr LogFunction logFailure{LogChannel::Failure};

inline constexpr LogFunction logd{LogChannel::Debug};
inline constexpr LogFunction logcmd{LogChannel::Commands};
inline constexpr LogFunction logprog{LogChannel::Progress};
inline constexpr LogFunction logsce{LogChannel::Scenarios};
inline constexpr LogFunction loge{LogChannel::Errors};

} // namespace base
