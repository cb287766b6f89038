/*
 * Runs a script line by line: the comment is cut off, the line is looked up in the table by its
 * name, its arguments are counted and its function is called on the robot. `watch` surrounds each
 * line, so that an uncaught error in the game or a failing exit code fails the line during which
 * it came up. Line number and script folder are put back when a script ends or throws, which lets
 * scripts include others. `init` must run before scripts do, as it fills the table and starts
 * listening for errors.
 */
#include "drive/core/Driver.h"

#include "base/Chars.h"
#include "platform/io/Files.h"

namespace drive {
namespace {

/// A "#" inside a word is part of it: command aliases use it in their values.
std::string_view withoutComment(std::string_view text) {
    // Only a "#" at the start or after a blank opens a comment: "tap 1 2 # go" is cut, "a#b" is
    // kept whole.
    for (std::size_t mark = text.find('#'); mark != std::string_view::npos; mark = text.find('#', mark + 1)) {
        if (mark == 0 || text[mark - 1] == ' ' || text[mark - 1] == '\t')
            return text.substr(0, mark);
    }
    return text;
}

bool beginsWithWords(std::string_view text, std::string_view words) {
    // The name must end at a space or at the end of the text, so that "tap" does not match
    // "tapestry".
    return text.starts_with(words) && (text.size() == words.size() || text[words.size()] == ' ');
}

} // namespace

Arguments::Arguments(std::string_view text) : text_(trim(text)), words_(split(text_, ' ')) {
    // Repeated spaces leave empty words behind, which would upset the count of arguments.
    std::erase(words_, "");
}

const std::string& Arguments::word(std::size_t index) const {
    if (index >= words_.size())
        throw Error("Argument {} is missing", index + 1);
    return words_[index];
}

double Arguments::number(std::size_t index) const {
    const std::string& digits = word(index);
    const std::optional<double> value = numberFromChars(digits);
    if (!value || !std::isfinite(*value))
        throw Error("'{}' is not a number", digits);
    return *value;
}

void Driver::init() {
    addPlatformLines(*this);
    addServiceLines(*this);
    addLines({{"include", "FILE", [this](Robot&, const Arguments& arguments) { runFile(arguments.word(0)); }}});
    // The highest priority puts this listener ahead of those with a lower one. Of several errors,
    // the first message is kept, as it is likelier to be the cause.
    runtime().loaderInfo().addEventListener(
        UncaughtErrorEvent::UNCAUGHT_ERROR,
        {this, [this](UncaughtErrorEvent& event) { uncaught_ = uncaught_.value_or(event.message); }},
        std::numeric_limits<int>::max());
}

void Driver::addLines(std::initializer_list<Line> lines) {
    lines_.insert(lines_.end(), lines);
}

void Driver::runScript(std::string_view script) {
    // An included script counts from 1 again. If it fails, the number is restored before the outer
    // line adds its own, so the message names both lines.
    const ScopeExit resume([this, outer = std::exchange(lineNumber_, 0)] { lineNumber_ = outer; });
    for (const std::string& text : split(script, '\n'))
        runLine(text);
}

void Driver::runFile(const std::filesystem::path& file) {
    // An absolute `file` replaces the script folder in this join.
    const auto path = scriptFolder_ / file;
    const ScopeExit resume([this, outer = std::exchange(scriptFolder_, path.parent_path())] { scriptFolder_ = outer; });
    runScript(asFileText(readFile(path)));
}

void Driver::runLine(std::string_view text) {
    ++lineNumber_;
    const std::string_view statement = trim(withoutComment(text));
    if (statement.empty())
        return;
    try {
        watch([&] { perform(statement); });
    } catch (const std::exception& error) {
        throw Error("Line {}: {}: {}", lineNumber_, statement, error.what());
    }
}

void Driver::watch(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception&) {
        // An error in the game is likelier to be the cause than what the action made of it.
        if (!uncaught_)
            throw;
    }
    // Taking the message also clears it, so that the next line does not fail for the same error.
    if (const auto message = std::exchange(uncaught_, std::nullopt))
        throw Error("Uncaught error: {}", *message);
    if (const int code = runtime().application().exitCode().value_or(0))
        throw Error("The game has exited with code {}", code);
}

void Driver::perform(std::string_view statement) {
    const Line& line = lineFor(statement);
    const Arguments arguments(statement.substr(line.name.size()));
    // The parameters are split like arguments: "X Y" wants exactly two words, while "TEXT..." is
    // one word and wants at least one.
    const std::size_t expected = Arguments(line.parameters).count();
    if (line.parameters.ends_with("...") ? arguments.count() < expected : arguments.count() != expected)
        throw Error("Expected '{}'", trim(line.name + " " + line.parameters));
    // After the game has exited, only a plain "wait" and the "expect" lines may still run.
    if (runtime().application().exitCode() && line.name != "wait" && !line.name.starts_with("expect"))
        throw Error("The game has exited");
    line.run(robot_, arguments);
}

const Line& Driver::lineFor(std::string_view statement) const {
    const Line* best = nullptr;
    for (const Line& line : lines_) {
        // "wait for text Hello" begins with both "wait" and "wait for text", and the longer name
        // wins. Between equal names the one added later wins, so a module can replace a line.
        if (beginsWithWords(statement, line.name) && (!best || line.name.size() >= best->name.size()))
            best = &line;
    }
    if (!best)
        throw Error("Unknown line");
    return *best;
}

} // namespace drive
