/*
 * Makes temporary folders and runs programs as child processes. `run` starts the program, lets
 * `supply` write to its input, closes that and waits; a failed start or a bad exit becomes a
 * `Mistake`.
 */
#include "Tools.h"

#include <gio/gio.h>

namespace bake {

Scratch::Scratch() {
    g_autofree gchar* made = g_dir_make_tmp("larkmont-bake-XXXXXX", nullptr);
    if (!made)
        throw Mistake("cannot make a temporary folder");
    folder = made;
}

Scratch::~Scratch() {
    // A destructor must not throw, so a failure to delete is passed over.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void run(const std::vector<std::string>& command, const std::function<void(const Feed&)>& supply) {
    std::vector<const char*> arguments;
    for (const auto& word : command)
        arguments.push_back(word.c_str());
    // GLib finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GSubprocess) process = g_subprocess_newv(arguments.data(), G_SUBPROCESS_FLAGS_STDIN_PIPE, &error);
    if (process) {
        GOutputStream* input = g_subprocess_get_stdin_pipe(process);
        // A program that stops reading has either had enough or will report its failure when it ends.
        supply([&](std::string_view bytes) {
            g_output_stream_write_all(input, bytes.data(), bytes.size(), nullptr, nullptr, nullptr);
        });
        // Marks the end of the input; a program that reads until then would otherwise keep the
        // wait below from ending.
        g_output_stream_close(input, nullptr, nullptr);
        g_subprocess_wait_check(process, nullptr, &error);
    }
    if (error)
        throw Mistake(command[0] + ": " + error->message);
}

} // namespace bake
