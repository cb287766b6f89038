/// How a run of the game is set up, and the command line that says so.
#pragma once

#include "platform/input/WindowEvent.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

/// The kind of system that the game behaves as.
enum class PlatformKind { Desktop, Android, Ios, Web };

/// The application's descriptor.
extern const std::string_view applicationId;
extern const std::string_view applicationVersion;

struct Options {
    /// The configuration files, fonts and baked assets.
    std::filesystem::path appDir;
    std::filesystem::path dataDir;
    std::filesystem::path cloudDir;
    PlatformKind platform = PlatformKind::Desktop;
    WindowSize window{1280, 720};
    bool fullScreen = false;

    /// No window, no sound card and nothing else of the desktop; time is virtual and passes only as frames are run.
    bool offScreen = false;
    /// Without one, random numbers differ from run to run.
    std::optional<std::uint32_t> seed;
    /// Where the virtual wall clock starts, in milliseconds since 1970: noon on 15 January 2026, UTC.
    double virtualStartTime = 1'768'478'400'000;
    /// A two-letter code; empty for the user's own.
    std::string language;
    /// The game behaves as under a debugger: it shows uncaught errors, for one.
    bool debugger = false;

    bool isMobile() const { return platform == PlatformKind::Android || platform == PlatformKind::Ios; }

    /// Gives each folder that is still empty its default, and makes all of them absolute.
    void resolveFolders();
};

/// "1280x720"; throws on anything else.
WindowSize parseWindowSize(std::string_view text);

/// Reads the options that every program of the game takes, and those that one of them adds.
class CommandLine {
public:
    CommandLine(const std::string& description, Options& options);
    ~CommandLine();

    void addFlag(const std::string& name, bool& value, const std::string& help);
    /// A name without dashes is a required argument.
    void addOption(const std::string& name, std::string& value, const std::string& help);
    void addOption(const std::string& name, double& value, const std::string& help);
    void addOption(const std::string& name, std::optional<std::uint32_t>& value, const std::string& help);
    void addOption(const std::string& name, std::optional<double>& value, const std::string& help);

    /// An exit code when the program is to end at once, having printed its help, its version or a complaint.
    std::optional<int> parse(int argc, const char* const* argv);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

} // namespace platform
