#include "base/Chars.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace base {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

/// The grammar of a plain decimal number, which the library's parsers accept and more besides.
bool isPlainNumber(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t whole = digitsFrom(text, at);
    at += whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = digitsFrom(text, ++at);
        at += fraction;
    }
    if (whole + fraction == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponent = digitsFrom(text, at);
        if (exponent == 0)
            return false;
        at += exponent;
    }
    return at == text.size();
}

#if defined(__cpp_lib_to_chars) || defined(__GLIBCXX__)
std::optional<double> parse(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}
#else
/// The library has no from_chars for doubles. The C library's reader is exact too, and the checked grammar leaves it
/// nothing that depends on the locale but the point, which stays "." as nothing here changes the locale.
std::optional<double> parse(std::string_view text) {
    const std::string copy(text);
    errno = 0;
    char* end = nullptr;
    const double number = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || (errno == ERANGE && std::isinf(number)))
        return std::nullopt;
    return number;
}
#endif

} // namespace

std::optional<double> numberFromChars(std::string_view text) {
    if (!isPlainNumber(text))
        return std::nullopt;
    return parse(text);
}

} // namespace base
