#include "drive/core/Driver.h"

#include "platform/input/Sight.h"
#include "platform/services/Services.h"
#include "platform/services/standins/LocalSharing.h"
#include "platform/services/standins/StandIns.h"

namespace drive {
namespace {

void setAnswer(Robot&, const Arguments& arguments) {
    const std::string& name = arguments.word(0);
    // Cuts the name off the front and keeps the rest as one answer: "signin missing" sets
    // "missing" for "signin".
    setStandInAnswer(runtime().services(), name, trim(std::string_view(arguments.text()).substr(name.size())));
}

void expectHeard(const std::string& name, bool expected) {
    const auto sounds = sight::audibleSounds();
    if ((ranges::count(sounds, name) > 0) != expected)
        throw Error("The audible sounds are: {}", join(sounds, " | "));
}

void expectShared(Robot&, const Arguments& arguments) {
    const auto* sharing = dynamic_cast<const LocalSharing*>(runtime().services().sharing.get());
    if (!sharing)
        throw Error("This line needs the stand-in for sharing");
    // Only the latest share is searched, and a part of it is enough. The test for an empty list
    // must come first, since back() needs an element.
    if (sharing->shared.empty() || sharing->shared.back().find(arguments.text()) == std::string::npos)
        throw Error("What has been shared: {}", join(sharing->shared, " | "));
}

} // namespace

void addServiceLines(Driver& driver) {
    using With = const Arguments&;
    driver.addLines({
        {"service", "NAME ANSWER...", setAnswer},
        {"expect sound", "ID", [](Robot&, With with) { expectHeard(with.text(), true); }},
        {"expect no sound", "ID", [](Robot&, With with) { expectHeard(with.text(), false); }},
        {"expect shared", "TEXT...", expectShared},
    });
}

} // namespace drive
