/*
 * Holds one dynamically typed value and converts it between kinds without failing: a wrong kind
 * gives an empty result, NaN or 0. The conversions branch on the kind and build on each other,
 * with whole numbers coming from toNumber() and list texts from toText(). Lists and records sit
 * behind shared pointers to const, so copies of a value share them. Records are flat vectors of
 * members, searched from front to back, that keep their insertion order.
 */
#include "base/Value.h"

#include "base/Chars.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace base {
namespace {

// One immutable instance per type, which lets the accessors return a reference even when there is
// nothing to refer to.
template <class T>
const T& empty() {
    static const T instance;
    return instance;
}

// Blank text counts as 0, while text that gives no finite number is NaN.
double textToNumber(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return 0;
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const std::optional<double> number = numberFromChars(text);
    return number && std::isfinite(*number) ? *number : NaN;
}

bool isScalar(const Value& value) {
    return value.isBool() || value.isNumber() || value.isText();
}

// A double holds both limits exactly, so range checks and clamping against them do not round.
constexpr double smallestInt = std::numeric_limits<int>::min();
constexpr double largestInt = std::numeric_limits<int>::max();

} // namespace

Value::Value() noexcept = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// By way of a temporary, since the other value may live inside this one: `json = json["level"]`.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&&) noexcept = default;

Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(std::string_view text) : content(std::string(text)) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(List list) : content(std::make_shared<const List>(std::move(list))) {}
Value::Value(Record record) : content(std::make_shared<const Record>(std::move(record))) {}

// An empty class leaves the value as the default constructor makes it; the enum and object
// constructors do the same.
Value::Value(Class type) {
    if (type)
        content = type;
}

Value::Value(Enum constant) {
    if (constant)
        content = constant;
}

Value::Value(std::in_place_t, Ref<Object> object) {
    if (object)
        content = std::move(object);
}

// Asks about the stored number and converts nothing: 3.0 passes, 3.5 and the text "3" do not. NaN
// fails the range comparisons.
bool Value::isInt() const {
    const double* number = std::get_if<double>(&content);
    return number && *number >= smallestInt && *number <= largestInt && *number == std::trunc(*number);
}

bool Value::truthy() const {
    switch (kind()) {
    case Kind::Null: return false;
    case Kind::Boolean: return std::get<bool>(content);
    // NaN differs from 0, so it needs a test of its own to count as false.
    case Kind::Number: return toNumber() != 0 && !std::isnan(toNumber());
    case Kind::Text: return !text().empty();
    default: return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Boolean: return truthy() ? 1 : 0;
    case Kind::Number: return std::get<double>(content);
    case Kind::Text: return textToNumber(text());
    default: return NaN;
    }
}

int Value::toInt() const {
    const double number = toNumber();
    // Clamped before the cast, because converting an out-of-range double to int is undefined. 1e12
    // gives 2147483647 and -3.9 gives -3; NaN and the infinities give 0.
    return std::isfinite(number) ? static_cast<int>(std::clamp(number, smallestInt, largestInt)) : 0;
}

std::string Value::toText() const {
    switch (kind()) {
    // Leaves the switch for the "null" at the end.
    case Kind::Null: break;
    case Kind::Boolean: return truthy() ? "true" : "false";
    case Kind::Number: return numberToText(toNumber());
    case Kind::Text: return text();
    case Kind::List: return join(toTexts(), ",");
    case Kind::Record: return "[object Object]";
    case Kind::Class: return "[class " + asClass().name() + "]";
    case Kind::Enum: return std::string(asEnum().name());
    case Kind::Object: return "[object " + object()->ownClass().name() + "]";
    }
    return "null";
}

std::optional<std::string> Value::optionalText() const {
    return present() ? std::optional(toText()) : std::nullopt;
}

// Refers into this value or to the shared empty instance, so do not keep the reference across an
// assignment to the value. The accessors below follow the same pattern.
const std::string& Value::text() const {
    return isText() ? std::get<std::string>(content) : empty<std::string>();
}

const List& Value::list() const {
    return isList() ? *std::get<std::shared_ptr<const List>>(content) : empty<List>();
}

const Record& Value::record() const {
    return isRecord() ? *std::get<std::shared_ptr<const Record>>(content) : empty<Record>();
}

Class Value::asClass() const {
    return kind() == Kind::Class ? std::get<Class>(content) : Class();
}

Enum Value::asEnum() const {
    return kind() == Kind::Enum ? std::get<Enum>(content) : Enum();
}

const Ref<Object>& Value::object() const {
    return kind() == Kind::Object ? std::get<Ref<Object>>(content) : empty<Ref<Object>>();
}

// A value that is no list gives no texts.
std::vector<std::string> Value::toTexts() const {
    std::vector<std::string> texts;
    texts.reserve(list().size());
    for (const Value& element : list())
        texts.push_back(element.textOr(""));
    return texts;
}

// A value that is no record acts as an empty one, so a chain such as json["a"]["b"] is valid even
// when "a" is missing.
const Value& Value::operator[](std::string_view key) const {
    return record()[key];
}

const Value& Value::at(size_t index) const {
    return index < list().size() ? list()[index] : empty<Value>();
}

bool Value::operator==(const Value& other) const {
    // Comparing the contents directly would compare the shared pointers, and two equal lists built
    // separately would differ. Records have the same need.
    if (isList() && other.isList())
        return list() == other.list();
    if (isRecord() && other.isRecord())
        return record() == other.record();
    return content == other.content;
}

// Scalars of different kinds meet as numbers, so true equals 1. Null is no scalar and therefore
// does not equal 0.
bool Value::looselyEquals(const Value& other) const {
    if (kind() != other.kind() && isScalar(*this) && isScalar(other))
        return toNumber() == other.toNumber();
    return *this == other;
}

// Goes through set(), so a repeated key keeps its first place and its last value: a=1, b=2, a=3
// gives a=3, b=2.
Record::Record(std::initializer_list<Member> initial) {
    members.reserve(initial.size());
    for (const auto& [key, value] : initial)
        set(key, value);
}

// Skips the search for duplicates that set() makes for each member. The caller must guarantee
// distinct keys; with a repeated one, lookups would see only the first.
Record Record::ofDistinct(std::vector<Member> members) {
    Record record;
    record.members = std::move(members);
    return record;
}

// The reference points into the vector, so adding or erasing members can invalidate it.
const Value& Record::operator[](std::string_view key) const {
    const auto found = ranges::find(members, key, &Member::first);
    return found == members.end() ? base::empty<Value>() : found->second;
}

bool Record::contains(std::string_view key) const {
    return ranges::find(members, key, &Member::first) != members.end();
}

// Replaces in place, so an existing key keeps its position; a new one goes to the end.
Record& Record::set(std::string_view key, Value value) {
    const auto found = ranges::find(members, key, &Member::first);
    if (found == members.end())
        members.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

// Does nothing when the key is absent; the remaining members keep their order.
void Record::erase(std::string_view key) {
    std::erase_if(members, [&](const Member& member) { return member.first == key; });
}

// Order does not matter. Equal sizes and distinct keys make the one-way check enough, and
// contains() tells a missing key from one that holds null.
bool Record::operator==(const Record& other) const {
    return size() == other.size() && ranges::all_of(members, [&](const Member& member) {
               return other.contains(member.first) && other[member.first] == member.second;
           });
}

} // namespace base
