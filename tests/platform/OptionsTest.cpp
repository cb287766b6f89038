/*
 * Feeds argument lists to the command line parser, and checks the options it fills in and the exit
 * code it returns for bad ones.
 */
#include "platform/Options.h"
#include "support/Prelude.h"

namespace {

using namespace platform;

std::optional<int> parse(Options& options, std::vector<const char*> arguments) {
    // The parser expects the program's name first, as in main().
    arguments.insert(arguments.begin(), "larkmont");
    return CommandLine("", options).parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AreReadFromTheCommandLineAndCompletedWithDefaults) {
    Options options;
    EXPECT_FALSE(parse(options, {"--platform", "ios", "--window", "800x600", "--data-dir", "saves"}));
    // The cloud folder was not given, so it is derived from the data folder, which is taken
    // relative to the current one.
    options.resolveFolders();

    EXPECT_TRUE(options.isMobile());
    EXPECT_EQ(options.window, (WindowSize{800, 600}));
    EXPECT_EQ(options.cloudDir, std::filesystem::current_path() / "saves/cloud");
    EXPECT_EQ(options.appDir, support::buildFolder() / "tests/app");
}

TEST(Options, ThatMakeNoSenseEndTheProgramWithAFailure) {
    for (const char* argument : {"--window=800", "--window=0x600", "--window=8x6x4", "--platform=amiga", "--cheat",
                                 "--data-dir=", "--app-dir=", "--cloud-dir="}) {
        Options options;
        // No exit code counts as 0 here, so both carrying on and ending with success fail the
        // test.
        EXPECT_NE(parse(options, {argument}).value_or(0), 0) << argument;
    }
}

} // namespace
