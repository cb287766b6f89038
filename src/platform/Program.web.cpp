#include "platform/Runtime.h"

#include "platform/FrameLoop.h"
#include "platform/io/Downloads.h"

#include <emscripten.h>

// A page has no command line: its query gives the options, as in "?platform=android&lang=ru". The game lives as long
// as the page, and the browser calls its frames.
namespace platform {
namespace {

// clang-format off
EM_JS(int, queryLength, (), {
    const text = [...new URLSearchParams(location.search)].map(([key, value]) => key + '=' + value).join('\n');
    return lengthBytesUTF8(text) + 1;
});
// clang-format on

// clang-format off
EM_JS(void, copyQuery, (char* buffer, int size), {
    const text = [...new URLSearchParams(location.search)].map(([key, value]) => key + '=' + value).join('\n');
    stringToUTF8(text, buffer, size);
});
// clang-format on

/// Replaces the page with a plain text that says why the game cannot go on.
// clang-format off
EM_JS(void, showFailure, (const char* reason), {
    const text = document.createElement('p');
    text.id = 'failure';
    text.textContent = 'Larkmont cannot start. ' + UTF8ToString(reason);
    document.body.replaceChildren(text);
});
// clang-format on

std::vector<std::pair<std::string, std::string>> queryOfPage() {
    std::string query(static_cast<std::size_t>(queryLength()), '\0');
    copyQuery(query.data(), static_cast<int>(query.size()));
    query.resize(query.find('\0'));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& line : split(query, '\n')) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            pairs.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return pairs;
}

/// The options that the page's query can give. The others, such as folders and windows, are not the page's to choose.
std::optional<Options> optionsOfPage() {
    Options options;
    std::vector<std::string> words{"larkmont", "--platform", "web"};
    for (const auto& [key, value] : queryOfPage()) {
        if (key == "platform")
            words[2] = value;
        else if (key == "lang")
            options.language = value.substr(0, 2);
        else if (key == "seed")
            words.insert(words.end(), {"--seed", value});
    }
    std::vector<const char*> arguments;
    for (const std::string& word : words)
        arguments.push_back(word.c_str());
    CommandLine commandLine("Larkmont, an escape-room game", options);
    commandLine.addOption("--seed", options.seed, "Random numbers that repeat from run to run");
    if (commandLine.parse(static_cast<int>(arguments.size()), arguments.data()))
        return std::nullopt;
    options.appDir = downloads::appFolder;
    options.dataDir = "/data";
    return options;
}

void startGame(const std::function<void()>& start) {
    try {
        auto options = optionsOfPage();
        if (!options)
            throw Error("The page's address asks for options that the game does not know.");
        // It lives as long as the page.
        auto* game = new Runtime(std::move(*options));
        start();
        game->frameLoop().run();
    } catch (const std::exception& error) {
        logFailure(error.what());
        showFailure(error.what());
    }
}

} // namespace

// Text is set at once, so the fonts come before the game starts.
int runProgram(int, const char* const*, const std::function<void()>& start) {
    std::vector<std::string> fonts;
    for (const auto& name : split(LARKMONT_SHIPPED_FONTS, ','))
        fonts.push_back("fonts/" + name);
    downloads::preload(fonts, [start](const std::vector<std::string>& failed) {
        if (failed.empty())
            return startGame(start);
        logFailure(formatText("Cannot read the fonts: {}", join(failed, "; ")));
        showFailure(formatText("Cannot read {}", failed.front()).c_str());
    });
    return EXIT_SUCCESS;
}

} // namespace platform
