/*
 * Hands text and links to SDL, logging a failure rather than throwing, and asks for files by
 * running zenity. Choosing a file takes two steps: `fileDialog` only builds the command line, and
 * the function it returns runs the program, waits until its output ends and makes a path of what
 * it printed.
 */
#include "platform/window/Desktop.h"

#include <SDL.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// What the program prints. It is started without a shell, and ended early when `stop` is requested.
std::string outputOf(std::vector<std::string> command, const StopToken& stop) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // posix_spawnp finds the end of the arguments by this null: two words make three pointers.
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw Error("Cannot run {}: no pipe", command.front());
    const ScopeExit closeOutput([&] { close(ends[0]); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the read loop below would never see the end of the
    // output.
    close(ends[1]);
    if (failure)
        throw Error("Cannot run {}: {}", command.front(), std::generic_category().message(failure));

    // Destroyed after `interrupt`, so the child is reaped once the stop callback, which signals it
    // by its process id, is gone.
    const ScopeExit reap([&] { waitpid(child, nullptr, 0); });
    const StopCallback interrupt(stop, [&] { kill(child, SIGTERM); });
    std::string output;
    std::array<char, 256> buffer;
    for (ssize_t count; (count = read(ends[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(count));
    return output;
}

} // namespace

void SystemDesktop::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        log(formatText("Cannot copy to the clipboard: {}", SDL_GetError()));
}

void SystemDesktop::launch(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0)
        log(formatText("Cannot open link {}: {}", link, SDL_GetError()));
}

Desktop::Dialog SystemDesktop::fileDialog(Purpose purpose, const std::string& suggestedName) {
    std::vector<std::string> command{"zenity", "--file-selection"};
    if (purpose == Purpose::Save)
        command.insert(command.end(), {"--save", "--confirm-overwrite", "--filename=" + suggestedName});
    // The command is captured by value, as the function outlives this call. No output gives an
    // empty path.
    return [command](StopToken stop) { return fs::path(trim(outputOf(command, stop))); };
}

} // namespace platform
