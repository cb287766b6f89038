/// The one dynamic type: parsed JSON, message data, snapshots and whatever a factory holds.
#pragma once

#include "base/Enum.h"
#include "base/Object.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace base {

class Record;
class Value;
using List = std::vector<Value>;

/// An unset real number.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// None, a truth value, a number, a text, a list, a record, a class, an enum constant or an object.
///
/// Lists and records inside a value are immutable and shared, so copying is cheap; to change one, copy it out with
/// list() or record(). Reading never throws: `json["a"]["b"].toInt()` is 0 when anything on the way is absent.
class Value {
public:
    /// In the order of the alternatives of `content`.
    enum class Kind { Null, Boolean, Number, Text, List, Record, Class, Enum, Object };

    Value() noexcept;
    Value(std::nullptr_t) noexcept : Value() {}
    Value(std::nullopt_t) noexcept : Value() {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Record record);
    Value(Class type);
    Value(Enum constant);

    template <std::same_as<bool> T>
    Value(T truth) : content(truth) {}

    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) Value(T number)
        : content(static_cast<double>(number)) {}

    template <NamedEnum Family>
    Value(Family constant) : Value(Enum(constant)) {}

    template <std::derived_from<Object> T>
    Value(const Ref<T>& object) : Value(std::in_place, object) {}

    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

    template <class T>
    requires(!std::same_as<T, Value>) Value(const std::vector<T>& elements)
        : Value(List(elements.begin(), elements.end())) {}

    // Out of line: values are copied everywhere, and inlining a variant's copies doubles the build time.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(content.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }
    /// A whole number that fits 32 signed bits.
    bool isInt() const;

    /// Anything but none.
    bool present() const { return !isNull(); }
    /// False for none, false, 0, NaN and ""; an empty list or record is true.
    bool truthy() const;

    /// NaN for none and for whatever is not numeric; a text is read whole.
    double toNumber() const;
    /// Cut toward zero and held within 32 bits; 0 for whatever is not numeric.
    int toInt() const;
    /// None gives "null"; see textOr() and optionalText() for reading data.
    std::string toText() const;

    std::optional<std::string> optionalText() const;
    std::string textOr(std::string_view absent) const { return present() ? toText() : std::string(absent); }
    bool boolOr(bool absent) const { return present() ? truthy() : absent; }
    int intOr(int absent) const { return present() ? toInt() : absent; }
    double numberOr(double absent) const { return present() ? toNumber() : absent; }

    /// Each of these is empty when the value is of another kind.
    const std::string& text() const;
    const List& list() const;
    const Record& record() const;
    Class asClass() const;
    Enum asEnum() const;
    const Ref<Object>& object() const;

    template <class T>
    Ref<T> as() const {
        return cast<T>(object());
    }

    /// The elements of a list, each as a text.
    std::vector<std::string> toTexts() const;

    /// None when there is no such member or element.
    const Value& operator[](std::string_view key) const;
    const Value& at(size_t index) const;

    /// Same kind and same content; objects by identity, records whatever their key order.
    bool operator==(const Value& other) const;
    /// As ==, except that truth values, numbers and texts of different kinds are compared as numbers.
    bool looselyEquals(const Value& other) const;

private:
    Value(std::in_place_t, Ref<Object> object);

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const List>, std::shared_ptr<const Record>,
                 Class, Enum, Ref<Object>>
        content;
};

/// Named values in the order in which they were first set: `Record{{"id", id}, {"state", 2}}`.
class Record {
public:
    using Member = std::pair<std::string, Value>;

    Record() = default;
    Record(std::initializer_list<Member> members);

    /// Takes members whose keys are known to differ, without searching.
    static Record ofDistinct(std::vector<Member> members);

    /// None when there is no such member.
    const Value& operator[](std::string_view key) const;
    /// True also for a member whose value is none.
    bool contains(std::string_view key) const;

    Record& set(std::string_view key, Value value);
    void erase(std::string_view key);

    size_t size() const { return members.size(); }
    bool empty() const { return members.empty(); }
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

    bool operator==(const Record& other) const;

private:
    std::vector<Member> members;
};

} // namespace base
