/*
 * Reads the command line and runs one of three subcommands: baking a folder, drawing a preview or
 * writing a plain SVG. Parsing fills the variables that the chosen subcommand then uses, and an
 * exception from any step ends up as a message and exit code 1.
 */
#include "Baker.h"
#include "Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

using namespace bake;

// 2 GiB.
constexpr uintmax_t largestCache = uintmax_t(2) << 30;

// Mistakes do not hide what was written: both are printed, and a single mistake makes the exit
// code 1. The cache is trimmed only after a run that wrote something.
int build(const fs::path& assets, const fs::path& app, const Cache& cache) {
    const Report report = bakeAll(assets, app, cache);
    for (const auto& mistake : report.mistakes)
        fmt::print(stderr, "{}\n", mistake);
    if (!report.written.empty()) {
        fmt::print("Baked {} files\n", report.written.size());
        cache.shrinkTo(largestCache);
    }
    return report.mistakes.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) try {
    // Writing to a child process that has ended then fails with an error instead of killing this
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    // The subcommands share these variables, which works because exactly one subcommand is
    // accepted.
    fs::path source, output, cacheFolder = Cache::defaultFolder();
    Preview wishes;

    CLI::App options("Turns Larkmont's asset sources into the files that the game reads.");
    // Subcommands inherit `fallthrough` when they are added, so it must be set first; it lets
    // `--cache` also stand after the subcommand.
    options.require_subcommand(1)->fallthrough();
    options.add_option("--cache", cacheFolder, "Where results are kept between runs")->capture_default_str();

    auto* all = options.add_subcommand("build", "Bake a folder of sources");
    all->add_option("assets", source)->required()->check(CLI::ExistingDirectory);
    all->add_option("app", output)->required();

    auto* preview = options.add_subcommand("preview", "Draw sources to a PNG file");
    preview->add_option("sources", wishes.sources)->required();
    preview->add_option("-o,--output", output)->required();
    preview->add_option("--only", wishes.only, "One movie or picture");
    preview->add_option("--frame", wishes.frame, "A movie's frame, or a view's background");
    preview->add_flag("--frames", wishes.everyFrame, "Every frame");
    preview->add_option("--set", wishes.choices, "NAME=FRAME, NAME=on or NAME=off");
    preview->add_flag("--zones", wishes.zones, "Outline touch zones and text boxes");

    auto* expand = options.add_subcommand("expand", "Write a source as an SVG file that needs no other");
    expand->add_option("source", source)->required();
    expand->add_option("-o,--output", output)->required();

    // Returns from main on a wrong option or a request for help. The cache is opened after it,
    // since its folder may come from an option.
    CLI11_PARSE(options, argc, argv);
    const Cache cache(cacheFolder);
    if (*all)
        return build(source, output, cache);
    writeFile(output, *preview ? wishes.draw(cache).png() : plainSvgOf(source));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
