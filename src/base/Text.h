/// Building, cutting and reading texts. All texts are UTF-8.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace base {

class Value;

/// One argument of formatText(): a number, a text, or anything else that converts to a Value.
class FormatArgument {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArgument(T number) : content(static_cast<long long>(number)) {}

    template <std::floating_point T>
    FormatArgument(T number) : content(static_cast<double>(number)) {}

    template <class T>
    requires(!std::is_arithmetic_v<T> || std::same_as<T, bool>) FormatArgument(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            content = std::string(std::string_view(value));
        else
            content = textOf(value);
    }

    std::variant<long long, double, std::string> content;

private:
    static std::string textOf(const Value& value);
};

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the "{}" and "{:02}" places of a pattern.
template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    return formatArguments(pattern, {FormatArgument(arguments)...});
}

/// Cuts at every separator, so there is always one more piece than separators, and pieces may be empty.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);

/// The whole number that a text begins with ("12px" gives 12), or 0.
int leadingInt(std::string_view text);

/// The shortest text that reads back as the same number; a whole number has no fraction.
std::string numberToText(double number);

} // namespace base
