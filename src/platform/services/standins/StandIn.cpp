/*
 * Holds the answer that a service gives, and posts its events to the runtime's tasks.
 */
#include "platform/services/standins/StandIn.h"

#include "platform/Runtime.h"

namespace platform {

// The answer is copied from the member, which is declared and so filled first; the list must not
// be empty.
StandIn::StandIn(std::vector<std::string> answers) : knownAnswers(std::move(answers)), answer(knownAnswers.front()) {}

void StandIn::setAnswer(std::string_view line) {
    // Without a space the whole line is the name, and the text becomes empty.
    const auto name = line.substr(0, line.find(' '));
    if (ranges::find(knownAnswers, name) == knownAnswers.end())
        throw Error("Unknown answer '{}'; this service knows: {}", name, join(knownAnswers, ", "));
    answer = name;
    text = trim(line.substr(name.size()));
}

void StandIn::later(std::function<void()> event) {
    runtime().tasks().post({this, std::move(event)});
}

std::filesystem::path StandIn::devicePath(std::string_view name) const {
    return runtime().options().dataDir / name;
}

} // namespace platform
