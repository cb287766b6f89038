/*
 * Turns the arguments of a log call into one line and sends it to a single destination. The
 * logging functions ask whether a channel is heard, then the values are joined with commas,
 * prefixed if wanted, and given to the redirected sink or else to the standard streams. The two
 * switches and the sink are shared by the whole program and have no lock.
 */
#include "base/Log.h"

#include "base/Text.h"

#include <cstdio>
#include <utility>

namespace base {
namespace {

bool isVerbose = false;
bool isNamingCallers = false;
Log::Sink currentSink;

void print(LogChannel channel, const std::string& line) {
    std::FILE* stream = channel == LogChannel::Failure ? stderr : stdout;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

/// "void escape::MainContext::init()" gives "[escape::MainContext]: ".
std::string prefixOf(std::string_view signature) {
    const std::string_view function = signature.substr(0, signature.find('('));
    const std::string_view name = function.substr(function.rfind(' ') + 1);
    return formatText("[{}]: ", name.substr(0, name.rfind("::")));
}

} // namespace

void Log::setNamesCallers(bool namesCallers) {
    isNamingCallers = namesCallers;
}

void Log::setVerbose(bool verbose) {
    isVerbose = verbose;
}

Log::Sink Log::redirect(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

bool Log::isHeard(LogChannel channel) {
    // A sink hears even the topic channels, whatever the verbose switch says.
    return channel == LogChannel::General || channel == LogChannel::Failure || isVerbose || currentSink;
}

void Log::write(LogChannel channel, std::initializer_list<Value> pieces, std::string_view caller) {
    std::vector<std::string> texts;
    for (const Value& piece : pieces)
        texts.push_back(piece.toText());
    const std::string line = (isNamingCallers && !caller.empty() ? prefixOf(caller) : "") + join(texts, ",");
    if (currentSink)
        currentSink(channel, line);
    else
        print(channel, line);
}

} // namespace base
