/// The driver's own note in the data folder of where a run left the virtual wall clock, so that the next run on the
/// same saves goes on from there, as a player's time would, rather than starting at the same moment again.
#pragma once

#include "platform/clock/FrameClock.h"

#include <filesystem>

namespace drive {

using namespace platform;

class KeptClock final : public Animatable {
public:
    /// The file that holds the note; it is the driver's, and the game never reads it.
    static std::filesystem::path fileIn(const std::filesystem::path& dataDir);
    /// None when no run has left a note there, or the note cannot be read.
    static std::optional<double> readFrom(const std::filesystem::path& dataDir);

    explicit KeptClock(std::filesystem::path dataDir) : file_(fileIn(dataDir)) {}

    /// Notes the wall clock as it stands now. A folder that cannot be written is said once, and the run goes on.
    void keep();
    /// Notes it again whenever a second of it has passed, so that even a killed run leaves it nearly where it was.
    void advanceTime(double seconds) override;

private:
    std::filesystem::path file_;
    double kept_ = std::numeric_limits<double>::quiet_NaN();
    bool hasComplained_ = false;
};

} // namespace drive
