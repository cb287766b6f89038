/*
 * Supplies time, chance and language either from the machine or from the options. With a virtual
 * start time the clock stands still except for shifts, and with a seed the random numbers repeat.
 * Off screen the locale variables are not consulted.
 */
#include "platform/Environment.h"

#include <chrono>
#include <ctime>
#include <random>

namespace platform {
namespace {

std::string userLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The test for a lower-case letter skips empty values and the locales "C" and "POSIX". A
        // value of "de_DE.UTF-8" gives "de".
        if (locale && std::islower(static_cast<unsigned char>(*locale)))
            return std::string(locale).substr(0, 2);
    }
    return "en";
}

double systemTime() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

struct Environment::Generator : std::mt19937 {
    using std::mt19937::mt19937;
};

Environment::Environment(const Options& options)
    : generator_(std::make_unique<Generator>(options.seed ? *options.seed : std::random_device()())),
      language_(options.language) {
    if (options.offScreen)
        virtualStart_ = options.virtualStartTime;
    if (language_.empty())
        language_ = options.offScreen ? "en" : userLanguage();
}

Environment::~Environment() = default;

double Environment::wallTime() const {
    return std::round((virtualStart_ ? *virtualStart_ : systemTime()) + shift_);
}

LocalDate Environment::localDate() const {
    const auto now = static_cast<std::time_t>(wallTime() / 1000);
    std::tm calendar{};
    (virtualStart_ ? gmtime_r : localtime_r)(&now, &calendar);
    // The C calendar counts years from 1900 and months from 0.
    return {calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday};
}

// The generator gives 0 to 4294967295. Dividing by one more than that keeps even the largest
// result below 1.
double Environment::random() {
    // The standard's distributions differ between libraries, and a seed must mean the same run everywhere.
    return static_cast<double>((*generator_)()) / (Generator::max() + 1.0);
}

} // namespace platform
