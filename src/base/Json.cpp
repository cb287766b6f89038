/*
 * Converts between JSON text and Value. For reading, the parser's events drive a ValueBuilder,
 * which keeps a stack of open containers and puts each finished value into the innermost one.
 * Writing first copies the Value recursively into the library's own tree, then dumps that as text.
 */
#include "base/Json.h"

#include "base/Error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <unordered_map>

namespace base {
namespace {

using Json = nlohmann::ordered_json;

/// Builds values straight from the parser's events, with no tree in between and no recursion.
class ValueBuilder final : public Json::json_sax_t {
public:
    Value result;

    bool null() override { return add(nullptr); }
    bool boolean(bool truth) override { return add(truth); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(true); }
    bool start_array(size_t) override { return open(false); }
    // The argument is built before close() pops the level it is moved from. The members are
    // distinct because key() has already merged repeats.
    bool end_object() override { return close(Record::ofDistinct(std::move(levels.back().members))); }
    bool end_array() override { return close(std::move(levels.back().elements)); }

    /// A repeated key keeps its first place and takes its last value.
    bool key(string_t& name) override {
        Level& level = levels.back();
        const auto [place, isNew] = level.places.try_emplace(name, level.members.size());
        if (isNew)
            level.members.emplace_back(std::move(name), Value());
        // In {"a":1,"b":2,"a":3} the second "a" finds place 0 again, so 3 overwrites 1 and the
        // order stays a, b.
        level.current = place->second;
        return true;
    }

    bool parse_error(size_t position, const std::string&, const Json::exception& error) override {
        const std::string_view reason = error.what();
        // Cuts the library's bracketed identifier off the message and keeps at most 200 characters
        // of the rest.
        throw Error("Invalid JSON at byte {}: {}", position, reason.substr(reason.find("] ") + 2, 200));
    }

private:
    // One open container. Only the fields of its kind are used: elements for a list, the others
    // for a record.
    struct Level {
        bool isRecord;
        List elements;
        std::vector<Record::Member> members;
        std::unordered_map<std::string, size_t> places;
        // Index in members of the value awaited next; key() sets it and add() fills it.
        size_t current = 0;
    };

    bool open(bool isRecord) {
        // Checked before the push, so 256 open levels are accepted and opening one more throws.
        if (levels.size() == maxJsonDepth)
            throw Error("Invalid JSON: nested deeper than {} levels", maxJsonDepth);
        levels.push_back({isRecord});
        return true;
    }

    bool close(Value finished) {
        // The level has to go first, so that add() puts the finished container into its parent, or
        // into result when it was the outermost.
        levels.pop_back();
        return add(std::move(finished));
    }

    bool add(Value value) {
        if (levels.empty())
            result = std::move(value);
        else if (Level& level = levels.back(); level.isRecord)
            level.members[level.current].second = std::move(value);
        else
            level.elements.push_back(std::move(value));
        return true;
    }

    std::vector<Level> levels;
};

Json numberToJson(double number) {
    constexpr double largestExactWhole = 9007199254740992.0;
    // Whole numbers are written without a fraction, so 5.0 gives 5 while 2.5 stays as it is. NaN
    // fails the first test and infinities the second, so neither reaches the integer cast.
    if (number == std::trunc(number) && std::abs(number) <= largestExactWhole)
        return static_cast<std::int64_t>(number);
    return number;
}

Json toTree(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Boolean: return value.truthy();
    case Value::Kind::Number: return numberToJson(value.toNumber());
    case Value::Kind::Text:
    // Constants are written as text, so reading them back gives text and no longer an enum.
    case Value::Kind::Enum: return value.toText();
    case Value::Kind::List: {
        Json::array_t elements;
        elements.reserve(value.list().size());
        for (const Value& element : value.list())
            elements.push_back(toTree(element));
        return elements;
    }
    case Value::Kind::Record: {
        Json::object_t members;
        members.reserve(value.record().size());
        for (const auto& [key, member] : value.record())
            members.emplace_back(key, toTree(member));
        return members;
    }
    default: throw Error("{} cannot be written as JSON", value);
    }
}

} // namespace

Value parseJson(std::string_view text) {
    ValueBuilder builder;
    // The returned flag needs no check, since malformed text throws from parse_error().
    Json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string toJson(const Value& value, JsonLayout layout) {
    // An indent of -1 puts everything on one line. With the replace handler, invalid UTF-8 becomes
    // the replacement character instead of throwing.
    return toTree(value).dump(layout == JsonLayout::Indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace base
