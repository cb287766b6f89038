#include "Formula.h"

#include "Geometry.h"
#include "Source.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace bake {
namespace {

using Function = double (*)(double, double);

const std::map<std::string, Function> functions{
    {"sin", [](double a, double) { return std::sin(radians(a)); }},
    {"cos", [](double a, double) { return std::cos(radians(a)); }},
    {"sqrt", [](double a, double) { return std::sqrt(a); }},
    {"abs", [](double a, double) { return std::abs(a); }},
    {"floor", [](double a, double) { return std::floor(a); }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
};

struct Operator {
    std::string_view sign;
    int precedence;
    Function apply;
};

const Operator operators[]{
    {"==", 1, [](double a, double b) -> double { return a == b; }},
    {"!=", 1, [](double a, double b) -> double { return a != b; }},
    {"<=", 1, [](double a, double b) -> double { return a <= b; }},
    {">=", 1, [](double a, double b) -> double { return a >= b; }},
    {"<", 1, [](double a, double b) -> double { return a < b; }},
    {">", 1, [](double a, double b) -> double { return a > b; }},
    {"+", 2, [](double a, double b) { return a + b; }},
    {"-", 2, [](double a, double b) { return a - b; }},
    {"*", 3, [](double a, double b) { return a * b; }},
    {"/", 3, [](double a, double b) { return a / b; }},
    {"%", 3, [](double a, double b) { return std::fmod(a, b); }},
};

class Calculator {
public:
    Calculator(std::string_view formula, const Lookup& lookup, size_t& seed)
        : rest(formula), lookup(lookup), seed(seed) {}

    double result() {
        const double value = expression(1);
        if (!trimmed(rest).empty())
            throw Mistake(fmt::format("cannot make sense of '{}'", rest));
        if (!std::isfinite(value))
            throw Mistake("the result is not a number");
        return value;
    }

private:
    bool accept(std::string_view sign) {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        const bool found = rest.starts_with(sign);
        rest.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    double closed(double value) {
        if (!accept(")"))
            throw Mistake("a bracket is not closed");
        return value;
    }

    const Operator* acceptOperator(int precedence) {
        for (const auto& candidate : operators)
            if (candidate.precedence >= precedence && accept(candidate.sign))
                return &candidate;
        return nullptr;
    }

    double expression(int precedence) {
        double value = operand();
        while (const Operator* next = acceptOperator(precedence))
            value = next->apply(value, expression(next->precedence + 1));
        return value;
    }

    double operand() {
        if (accept("-"))
            return -operand();
        if (accept("("))
            return closed(expression(1));
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])))
            return named();
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc())
            throw Mistake(fmt::format("a number is missing before '{}'", rest));
        rest.remove_prefix(size_t(end - rest.data()));
        return value;
    }

    double named() {
        std::string name;
        for (; !rest.empty() && (std::isalnum(static_cast<unsigned char>(rest[0])) || rest[0] == '_');
             rest.remove_prefix(1))
            name += rest[0];
        if (accept("("))
            return call(name);
        if (const std::string* value = lookup(name))
            return number(*value);
        throw Mistake("nothing is named '" + name + "'");
    }

    double call(const std::string& name) {
        const double first = expression(1);
        const double second = closed(accept(",") ? expression(1) : 0);
        if (name == "rand") {
            seed = std::hash<std::string>()(std::to_string(seed));
            return std::lerp(first, second, double(seed % 100000) / 100000);
        }
        if (!functions.contains(name))
            throw Mistake("there is no function '" + name + "'");
        return functions.at(name)(first, second);
    }

    std::string_view rest;
    const Lookup& lookup;
    size_t& seed;
};

std::string valueOf(const std::string& formula, const Lookup& lookup, size_t& seed) {
    if (const std::string* value = lookup(formula))
        return *value;
    const double value = at("{" + formula + "}", [&] { return Calculator(formula, lookup, seed).result(); });
    return fmt::format("{}", std::round(value * 10000) / 10000 + 0.0);
}

} // namespace

std::string fillIn(std::string_view text, const Lookup& lookup, size_t seed) {
    std::string filled;
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw Mistake(fmt::format("a brace is not closed in '{}'", text));
        filled += text.substr(0, open);
        filled += valueOf(trimmed(text.substr(open + 1, close - open - 1)), lookup, seed);
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

} // namespace bake
