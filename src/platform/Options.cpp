/*
 * Turns the command line into Options, and Options into usable folders. CommandLine binds each
 * option to a variable of its caller, and nothing is written until parse() runs the callbacks, so
 * those variables must outlive it. A callback may throw Error for a bad value, which parse()
 * reports like a complaint of the parser's own. Folders left empty get their defaults later, in
 * resolveFolders().
 */
#include "platform/Options.h"

#include "platform/Prelude.h"

#include <CLI/CLI.hpp>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset; otherwise the saves would land in a path
// relative to the working directory.
fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share";
    throw Error("Cannot find a folder for saved games: give --data-dir");
}

const std::map<std::string, PlatformKind> platformNames{
    {"desktop", PlatformKind::Desktop},
    {"android", PlatformKind::Android},
    {"ios", PlatformKind::Ios},
    {"web", PlatformKind::Web},
};

} // namespace

const std::string_view applicationId = "com.quorvane.larkmont";
const std::string_view applicationVersion = LARKMONT_VERSION;

// The order matters: the cloud folder's default is built from the data folder already resolved.
// With HOME=/home/me and nothing else given, dataDir becomes /home/me/.local/share/larkmont and
// cloudDir the folder cloud inside it. Folders that were given are only made absolute, against the
// working directory.
void Options::resolveFolders() {
    appDir = fs::absolute(appDir.empty() ? fs::read_symlink("/proc/self/exe").parent_path() / "app" : appDir);
    dataDir = fs::absolute(dataDir.empty() ? userDataFolder() / "larkmont" : dataDir);
    cloudDir = fs::absolute(cloudDir.empty() ? dataDir / "cloud" : cloudDir);
}

WindowSize parseWindowSize(std::string_view text) {
    const auto sides = split(text, 'x');
    const WindowSize size{leadingInt(sides.front()), leadingInt(sides.back())};
    // Writing the size out again and comparing catches whatever the split let through:
    // "1280x720x2" yields 1280 and 2, and "1280x2" is not the text that came in.
    if (!size.isUsable() || text != formatText("{}x{}", size.width, size.height))
        throw Error("'{}' is not a window size such as 1280x720", text);
    return size;
}

// Keeps CLI11 out of the header; only this file sees the whole type.
struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(const std::string& description, Options& options)
    : parser_(std::make_unique<Parser>(description)) {
    const auto addText = [this](const char* name, const char* kind, const char* help, auto store) {
        return parser_->add_option_function<std::string>(name, store, help)->type_name(kind);
    };
    // An empty folder would quietly mean the default one, and another player's saves.
    const auto addFolder = [&](const char* name, fs::path& folder, const char* help) {
        addText(name, "DIR", help, [&folder, name](const std::string& text) {
            if (text.empty())
                throw Error("{} needs a folder", name);
            folder = text;
        });
    };
    addFolder("--app-dir", options.appDir, "Configuration and assets (default: app/ beside the program)");
    addFolder("--data-dir", options.dataDir, "Saved games (default: $XDG_DATA_HOME/larkmont)");
    addFolder("--cloud-dir", options.cloudDir, "Cloud saves (default: cloud/ in the data folder)");
    // The membership check runs before the callback, so at() always finds the name.
    addText("--platform", "NAME", "The kind of system to behave as (default: desktop)",
            [&options](const std::string& name) { options.platform = platformNames.at(name); })
        ->check(CLI::IsMember(platformNames));
    addText("--window", "WxH", "The size of the window (default: 1280x720)",
            [&options](const std::string& text) { options.window = parseWindowSize(text); });
    addFlag("--fullscreen", options.fullScreen, "Fill the screen");
    parser_->set_version_flag("--version", formatText("Larkmont {}", applicationVersion));
}

// Defined here because unique_ptr needs the complete Parser to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::addOption(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help)->required(!name.starts_with('-'));
}

void CommandLine::addOption(const std::string& name, double& value, const std::string& help) {
    parser_->add_option(name, value, help);
}

// The callback runs only when the option is given, so an absent one leaves the optional as it was.
void CommandLine::addOption(const std::string& name, std::optional<std::uint32_t>& value, const std::string& help) {
    parser_->add_option_function<std::uint32_t>(
        name, [&value](std::uint32_t number) { value = number; }, help);
}

void CommandLine::addOption(const std::string& name, std::optional<double>& value, const std::string& help) {
    parser_->add_option_function<double>(
        name, [&value](double number) { value = number; }, help);
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& outcome) {
        // Help and version arrive here as exceptions too; exit() prints what is due and returns 0
        // for them, and another code for real errors.
        return parser_->exit(outcome);
    } catch (const Error& complaint) {
        return parser_->exit(CLI::ValidationError(complaint.what()));
    }
}

} // namespace platform
