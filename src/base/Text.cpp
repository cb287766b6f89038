/*
 * Formats, cuts and reads texts for the rest of the program. Format arguments arrive already
 * reduced to an integer, a double or a string, and the formatting library does the filling; the
 * other functions keep no state.
 */
#include "base/Text.h"

#include "base/Value.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace base {

std::string FormatArgument::textOf(const Value& value) {
    return value.toText();
}

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& argument : arguments)
        std::visit([&](const auto& content) { store.push_back(content); }, argument.content);
    return fmt::vformat(pattern, store);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The text shrinks past each separator and what is left is the last piece: "a,,b" gives "a",
    // "" and "b".
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever without advancing. Replacements are not searched
    // again: "aa" to "a" turns "aaa" into "aa".
    for (size_t found; !from.empty() && (found = text.find(from)) != text.npos; text.remove_prefix(found + from.size()))
        result.append(text.substr(0, found)).append(to);
    return result.append(text);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

int leadingInt(std::string_view text) {
    text = trim(text);
    // std::from_chars accepts a minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int number = 0;
    // Leaves the number at 0 when there are no digits or they overflow an int.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0, so it loses its sign here.
    return number == 0 ? "0" : fmt::format("{}", number);
}

} // namespace base
