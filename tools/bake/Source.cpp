/*
 * Reads and writes files and takes typed text apart, throwing `Mistake` for input that does not
 * parse. `readLines` pairs text with its path and line number for later messages. `enumerate` and
 * `Settings` both build on `words`, so bracketed blanks stay inside one item, and numbers are all
 * parsed by the strict `number`.
 */
#include "Source.h"

#include "base/Text.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

constexpr double longestRange = 100000;

void appendRange(std::vector<std::string>& items, const std::string& first, const std::string& rest) {
    if (first.size() == 1 && rest.size() == 1 && g_ascii_isalpha(first[0])) {
        // The letter test ends a range such as `A..f` at `Z`.
        for (char letter = first[0]; letter <= rest[0] && g_ascii_isalpha(letter); ++letter)
            items.emplace_back(1, letter);
        return;
    }
    // Splits off the trailing number: `value_0` gives the prefix `value_` and 0. A minus sign
    // counts as part of the number.
    const auto prefix = first.substr(0, first.find_last_not_of("-.0123456789") + 1);
    const auto lastAndStep = split(rest, '/');
    const double from = number(first.substr(prefix.size()));
    const double to = number(lastAndStep[0]);
    const double step = lastAndStep.size() > 1 ? std::abs(number(lastAndStep[1])) : 1;
    // The small addition makes up for rounding: 0.3 / 0.1 comes out just under 3 and would lose
    // its last item.
    const double steps = std::floor(std::abs(to - from) / step + 1e-6);
    // Written as a negation so that a step of zero, which gives infinity or no number at all, is
    // refused too.
    if (!(steps < longestRange))
        throw Mistake(fmt::format("the range {}..{} is too long", first, rest));
    // Multiplying avoids the drift of repeated adding, and the sign lets ranges run down: `5..1/2`
    // gives 5, 3, 1.
    for (int i = 0; i <= steps; ++i)
        items.push_back(fmt::format("{}{:g}", prefix, from + std::copysign(i * step, to - from)));
}

} // namespace

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Mistake("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has no parent folder until it is made absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    // An empty view may hold a null pointer, so an empty literal stands in for it.
    if (!g_file_set_contents_full(path.c_str(), bytes.empty() ? "" : bytes.data(), gssize(bytes.size()),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0666, nullptr))
        throw Mistake("cannot write " + path.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the results repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<Line> readLines(const fs::path& path) {
    std::vector<Line> lines;
    int lineNumber = 0;
    for (auto& text : split(readFile(path), '\n')) {
        // Counted before skipping, so that the numbers match the file.
        ++lineNumber;
        if (!text.empty() && text[0] != '#')
            lines.push_back({fmt::format("{}:{}", path.string(), lineNumber), std::move(text)});
    }
    return lines;
}

std::string trimmed(std::string_view text) {
    return std::string(base::trim(text));
}

std::vector<std::string> split(std::string_view text, char separator) {
    auto pieces = base::split(text, separator);
    std::ranges::transform(pieces, pieces.begin(), trimmed);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found(1);
    int depth = 0;
    for (const char c : text) {
        // An unclosed bracket keeps the rest of the text in one word, and so does a stray closing
        // one, since the depth then stays off zero.
        depth += (c == '{' || c == '(') - (c == '}' || c == ')');
        if (g_ascii_isspace(c) && depth == 0)
            found.emplace_back();
        else
            found.back() += c;
    }
    std::erase(found, "");
    return found;
}

std::vector<std::string> enumerate(std::string_view text) {
    std::vector<std::string> items;
    for (const auto& word : words(text)) {
        if (const size_t dots = word.find(".."); dots != std::string::npos)
            appendRange(items, word.substr(0, dots), word.substr(dots + 2));
        else
            items.push_back(word);
    }
    return items;
}

// The whole text must be used up, so `3px`, an empty text and a leading plus are refused, as are
// infinities.
double number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw Mistake(fmt::format("'{}' is not a number", text));
    return value;
}

std::vector<double> numbers(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace(spaced, ',', ' ');
    std::vector<double> values;
    for (const auto& word : words(spaced))
        values.push_back(number(word));
    return values;
}

Settings::Settings(std::string_view text) {
    for (const auto& word : words(text)) {
        // Cuts at the first `=`, so a value may hold others. When a key is repeated, the last
        // value wins.
        if (const size_t sign = word.find('='); sign != std::string::npos)
            values[word.substr(0, sign)] = word.substr(sign + 1);
        else
            plain.push_back(word);
    }
}

std::string Settings::take(const std::string& key, const std::string& fallback) {
    // Extracting removes the entry, which leaves `refuseTheRest` with just the keys that nobody
    // asked for.
    auto entry = values.extract(key);
    return entry ? entry.mapped() : fallback;
}

double Settings::take(const std::string& key, double fallback) {
    return has(key) ? number(take(key, "")) : fallback;
}

void Settings::refuseTheRest() const {
    if (!values.empty())
        throw Mistake(fmt::format("there is no setting '{}'", values.begin()->first));
}

} // namespace bake
