/*
 * Takes a run from the command line to its exit code. The options are parsed into one Settings;
 * the static server and the virtual clock then change those options, and only after that is the
 * Runtime built from them. The game starts inside the driver's watch, and the script's lines
 * follow from a file or from standard input. The locals of runDriver are destroyed in reverse
 * order, so the clock is noted while the runtime still exists, and the static server goes last. An
 * exception derived from std::exception ends the run with a logged message and a failure code.
 */
#include "drive/core/Program.h"

#include "drive/core/KeptClock.h"
#include "drive/core/StaticServer.h"

#include <poll.h>
#include <unistd.h>

namespace drive {
namespace {

struct Settings {
    Options options;
    std::string script;
    std::string serviceAnswers;
    /// Given on the command line; else the clock goes on from where the last run on the same saves left it.
    std::optional<double> startTime;
    bool live = false;
    bool verbose = false;
    bool serveStatic = false;
    std::string staticAnswers;
};

// Returns an exit code when the run is to end at once, and none when it is to go on.
std::optional<int> parse(int argc, const char* const* argv, Settings& settings) {
    Options& options = settings.options;
    CommandLine commandLine("Plays Larkmont from a script", options);
    commandLine.addFlag("--live", settings.live, "Use a window and the real clock");
    commandLine.addFlag("--verbose", settings.verbose, "Print the silent log channels too");
    commandLine.addFlag("--debugger", options.debugger, "Behave as under a debugger");
    commandLine.addOption("--seed", options.seed, "Seed of the random numbers (default off screen: 1)");
    commandLine.addOption("--time", settings.startTime,
                          "Start of the virtual wall clock, in ms since 1970 (default: where the last run on the same "
                          "data folder left it)");
    commandLine.addOption("--language", options.language, "The device's language code");
    commandLine.addOption("--services", settings.serviceAnswers,
                          "Answers that hold from the start, as \"signin missing,network offline\"");
    commandLine.addFlag("--serve-static", settings.serveStatic,
                        "Answer for the static server from this machine, with a picture for each address");
    commandLine.addOption("--static-answers", settings.staticAnswers,
                          "Play the static server with the answers that this folder holds for its paths");
    commandLine.addOption("SCRIPT", settings.script, "The script's file, or - for standard input");
    const auto exitCode = commandLine.parse(argc, argv);

    // Must follow the parse, since --live has its value only now. The seed is filled in only off
    // screen and only when --seed was not given, so a live run without --seed keeps it empty.
    options.offScreen = !settings.live;
    if (options.offScreen && !options.seed)
        options.seed = 1;
    return exitCode;
}

/// Off screen the clock is virtual, and each run on the same saves takes it on from the last; none for the real clock.
Ref<KeptClock> keepVirtualClock(Settings& settings) {
    Options& options = settings.options;
    if (!options.offScreen)
        return nullptr;
    // The folders are resolved first, because dataDir is needed just below to find what the last
    // run noted.
    options.resolveFolders();
    // --time wins over the kept note, which is then not read at all. With neither,
    // virtualStartTime keeps the value it had.
    if (const auto start = settings.startTime ? settings.startTime : KeptClock::readFrom(options.dataDir))
        options.virtualStartTime = *start;
    return make<KeptClock>(options.dataDir);
}

/// Notes the clock once more however the run ends, before the runtime goes.
struct LastNote {
    ~LastNote() {
        // The clock is null in a live run, which has nothing to note.
        if (clock)
            clock->keep();
    }
    Ref<KeptClock> clock;
};

bool inputIsWaiting() {
    // A timeout of zero makes poll return at once, so the frames are not held up. Any result but
    // zero counts as waiting, a closed input or an error too, so that the read that follows can
    // find the end.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) != 0;
}

/// None at the end of the input. A live game goes on while the line is awaited, and closing it ends the input.
std::optional<std::string> readLine(Robot& robot, bool live) {
    std::string line;
    for (char byte;; line += byte) {
        // With no time limit, a false result can only mean that the application has exited; a line
        // begun by then is dropped. The wait comes before each byte, so the game also goes on in
        // the middle of a line.
        if (live && !robot.waitUntil(inputIsWaiting, std::numeric_limits<double>::infinity()))
            return std::nullopt;
        // Reads single bytes past any buffer, since poll sees only what is still in the
        // descriptor. A last line without a line break still counts: "ab" and then the end gives
        // "ab", and the next call gives none.
        if (read(STDIN_FILENO, &byte, 1) != 1)
            return line.empty() ? std::nullopt : std::optional(line);
        if (byte == '\n')
            return line;
    }
}

void runStandardInput(Driver& driver, bool live) {
    // At a console a failed line is logged and the next one is read. With piped input, or off
    // screen, the error goes on to runDriver and fails the run.
    const bool isConsole = live && isatty(STDIN_FILENO);
    while (const auto line = readLine(driver.robot(), live)) {
        try {
            driver.runLine(*line);
        } catch (const Error& error) {
            if (!isConsole)
                throw;
            logFailure(error.what());
        }
    }
}

} // namespace

int runDriver(int argc, const char* const* argv, const std::function<void(Driver&)>& startGame) {
    try {
        Settings settings;
        if (const auto exitCode = parse(argc, argv, settings))
            return *exitCode;
        Log::setVerbose(settings.verbose);
        // Declared ahead of the runtime so that it outlives it: its destructor deletes the folder
        // that appDir names.
        std::optional<StaticServer> staticServer;
        if (settings.serveStatic || !settings.staticAnswers.empty()) {
            settings.options.resolveFolders();
            settings.options.appDir = staticServer.emplace(settings.options.appDir, settings.staticAnswers).appDir();
        }

        // Has to come before the runtime is built, since it may set the virtual start time in the
        // options.
        const auto clock = keepVirtualClock(settings);
        Runtime game(settings.options);
        const LastNote lastNote{clock};
        if (clock)
            game.realClock().add(clock);
        const auto driver = make<Driver>();
        // Each comma starts a new line: "signin missing,network offline" runs as "service signin
        // missing" and "service network offline". This happens before startGame, so the answers
        // already hold during the launch.
        if (!settings.serviceAnswers.empty())
            driver->runScript("service " + replaceAll(settings.serviceAnswers, ",", "\nservice "));
        driver->watch([&] {
            startGame(*driver);
            driver->robot().runFrames();
        });
        settings.script == "-" ? runStandardInput(*driver, settings.live) : driver->runFile(settings.script);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logFailure(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace drive
