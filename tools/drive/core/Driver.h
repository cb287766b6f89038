/// Runs scripts against the running game. What a line does comes from a table that other modules add to.
#pragma once

#include "drive/core/Robot.h"

namespace drive {

/// How long a line that waits for something lets time pass.
inline constexpr double patienceSeconds = 30;

/// What follows a line's name. Asking for something that is not there throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    /// All of it, as written.
    const std::string& text() const { return text_; }
    std::size_t count() const { return words_.size(); }
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;
    Point point(std::size_t index) const { return {number(index), number(index + 1)}; }

private:
    std::string text_;
    std::vector<std::string> words_;
};

struct Line {
    /// One word or several, as "tap layer". Of the names that a script line begins with, the longest is meant.
    std::string name;
    /// One word for each argument, as "X Y"; when the last ends in "...", it takes all the rest.
    std::string parameters;
    /// Throws to fail the line.
    std::function<void(Robot&, const Arguments&)> run;
};

class Driver final : public virtual Object {
public:
    /// Knows the lines that need only the platform. From here on, an uncaught error fails the line that is running.
    void init() override;

    void addLines(std::initializer_list<Line> lines);

    /// Throws at the first line that fails, naming it by its number and its text.
    void runScript(std::string_view script);
    /// A relative path is taken from the folder of the file that is running, if any.
    void runFile(const std::filesystem::path& file);
    /// The next line of a script that arrives piecemeal.
    void runLine(std::string_view text);

    /// One statement on behalf of the line that is running, which is the one to fail for an uncaught error.
    void perform(std::string_view statement);

    Robot& robot() { return robot_; }
    /// Runs an action as a line is run: it throws when an error goes uncaught in the game meanwhile.
    void watch(const std::function<void()>& action);

private:
    const Line& lineFor(std::string_view statement) const;

    Robot robot_;
    std::vector<Line> lines_;
    std::filesystem::path scriptFolder_;
    int lineNumber_ = 0;
    std::optional<std::string> uncaught_;
};

/// Touches, keys, time, the life cycle, texts and screenshots.
void addPlatformLines(Driver& driver);

/// The stand-ins of a phone's services, and what can be heard.
void addServiceLines(Driver& driver);

} // namespace drive
