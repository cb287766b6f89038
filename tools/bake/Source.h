/// Reading hand-typed sources: files, words, numbers, and mistakes that say where they are.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, putting `place` in front of any mistake that it finds.
template <class Work>
auto at(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const Mistake& mistake) {
        throw Mistake(place + ": " + mistake.what());
    }
}

std::string readFile(const fs::path& path);
/// Replaces the file in one step, so that a reader never sees half of it.
void writeFile(const fs::path& path, std::string_view bytes);
/// The folder's files of one extension, by name; none when there is no such folder.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

struct Line {
    std::string place;
    std::string text;
};
/// The lines that are neither blank nor comments.
std::vector<Line> readLines(const fs::path& path);

std::string trimmed(std::string_view text);
/// The trimmed pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
/// Splits at blanks that are not inside braces or brackets.
std::vector<std::string> words(std::string_view text);
/// The words, with ranges such as `0..9`, `0..100/20`, `A..F` and `value_0..9` written out.
std::vector<std::string> enumerate(std::string_view text);
double number(std::string_view text);
/// Numbers separated by blanks or commas.
std::vector<double> numbers(std::string_view text);

/// A line's `key=value` words, each taken once so that a misspelt one is noticed.
class Settings {
public:
    explicit Settings(std::string_view text);

    /// The words that are not settings, in order.
    const std::vector<std::string>& plainWords() const { return plain; }
    bool has(const std::string& key) const { return values.contains(key); }
    std::string take(const std::string& key, const std::string& fallback);
    double take(const std::string& key, double fallback);
    void refuseTheRest() const;

private:
    std::vector<std::string> plain;
    std::map<std::string, std::string> values;
};

} // namespace bake
