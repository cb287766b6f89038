/*
 * Saves the virtual wall clock to a small JSON file as time advances and reads it back for a later
 * run. Failures on either side are logged and not thrown, so a run goes on without the note.
 */
#include "drive/core/KeptClock.h"

#include "platform/Runtime.h"
#include "platform/io/Files.h"

namespace drive {
namespace {

constexpr double keepingInterval = 1000;

} // namespace

std::filesystem::path KeptClock::fileIn(const std::filesystem::path& dataDir) {
    return dataDir / "drive-clock.json";
}

std::optional<double> KeptClock::readFrom(const std::filesystem::path& dataDir) {
    const auto file = fileIn(dataDir);
    std::error_code absent;
    // With an error code, a folder that cannot be examined counts as having no note instead of
    // throwing.
    if (!std::filesystem::exists(file, absent))
        return std::nullopt;
    try {
        const Value time = parseJson(asFileText(readFile(file)))["wallTime"];
        if (time.isNumber() && std::isfinite(time.toNumber()))
            return time.toNumber();
    } catch (const std::exception&) {
    }
    logFailure(formatText("Cannot read the wall clock of the last run in {}; it starts afresh", file.string()));
    return std::nullopt;
}

void KeptClock::keep() {
    const double now = runtime().environment().wallTime();
    if (now == kept_)
        return;
    try {
        writeFile(file_, toJson(Record{{"wallTime", now}}) + "\n");
        // Set only after a successful write, so a failed one is tried again at the next chance.
        kept_ = now;
    } catch (const Error& error) {
        if (!std::exchange(hasComplained_, true))
            logFailure(formatText("Cannot keep the wall clock for the next run: {}", error.what()));
    }
}

void KeptClock::advanceTime(double) {
    // `kept_` starts as NaN, for which any comparison is false. The negated form therefore makes
    // the first call write at once, where a plain `>=` would never do so.
    if (!(runtime().environment().wallTime() - kept_ < keepingInterval))
        keep();
}

} // namespace drive
