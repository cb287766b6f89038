/// The time of day, chance and the user's language: what a repeatable run must not take from the machine.
#pragma once

#include "platform/Options.h"

#include <memory>

namespace platform {

struct LocalDate {
    int year;
    /// These count from 1.
    int month;
    int day;
};

class Environment {
public:
    explicit Environment(const Options& options);
    ~Environment();

    /// Whole milliseconds since 1970.
    double wallTime() const;
    /// On the virtual clock the time zone is UTC.
    LocalDate localDate() const;
    /// Moves the wall clock, as a player can on a phone; the frame loop does so to make virtual time pass.
    void shiftWallTime(double seconds) { shift_ += seconds * 1000; }

    /// Uniform from 0 up to, and not including, 1.
    double random();
    /// Uniform among 0 to `count` - 1.
    int randomBelow(int count) { return static_cast<int>(random() * count); }

    /// A two-letter code such as "en".
    const std::string& language() const { return language_; }

private:
    struct Generator;

    std::optional<double> virtualStart_;
    double shift_ = 0;
    std::unique_ptr<Generator> generator_;
    std::string language_;
};

} // namespace platform
