/// Running ffmpeg and sox, and the scratch files that they work on.
#pragma once

#include "Source.h"

#include <functional>

namespace bake {

/// A temporary folder that goes with its owner.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    fs::path file(const std::string& name) const { return folder / name; }

private:
    fs::path folder;
};

using Feed = std::function<void(std::string_view)>;

/// Runs a program to its end. `supply` is handed the way to its standard input.
void run(const std::vector<std::string>& command, const std::function<void(const Feed&)>& supply);

/// The words of each text in turn, but a path as one word.
template <class... Parts>
std::vector<std::string> commandLine(const Parts&... parts) {
    std::vector<std::string> command;
    const auto append = [&]<class Part>(const Part& part) {
        if constexpr (std::is_same_v<Part, fs::path>)
            command.push_back(part.string());
        else
            for (auto& word : words(part))
                command.push_back(std::move(word));
    };
    (append(parts), ...);
    return command;
}

} // namespace bake
