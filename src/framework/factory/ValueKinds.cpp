/*
 * Sorts dynamic values into C++ classes and converts them to C++ targets. The convert() overloads
 * report a mismatch through their result, which fromValue() turns into an exception by way of
 * throwUnsuitable(). Scalars convert freely among each other, whereas lists, records, classes and
 * enums accept only their own kind or null.
 */
#include "framework/factory/ValueKinds.h"

#include "base/Error.h"

namespace framework {
namespace {

bool isScalar(const Value& value) {
    return value.isNull() || value.isBool() || value.isNumber() || value.isText();
}

bool isNoneOr(Value::Kind kind, const Value& value) {
    return value.isNull() || value.kind() == kind;
}

} // namespace

Class kindOf(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Boolean: return classOf<bool>;
    // 3 is filed as int, 2.5 as double.
    case Value::Kind::Number: return value.isInt() ? classOf<int> : classOf<double>;
    case Value::Kind::Text: return classOf<std::string>;
    case Value::Kind::List: return classOf<List>;
    case Value::Kind::Class: return classOf<Class>;
    case Value::Kind::Enum: return value.asEnum().family();
    case Value::Kind::Object: return value.object()->ownClass();
    // Records end up here, and so does null.
    default: return classOf<Record>;
    }
}

// The target is written before the kind is checked, so it must not be used when the answer is
// false.
bool convert(const Value& value, bool& target) {
    target = value.truthy();
    return isScalar(value);
}

bool convert(const Value& value, int& target) {
    target = value.toInt();
    return isScalar(value);
}

bool convert(const Value& value, unsigned& target) {
    const double number = value.toNumber();
    // Clamps instead of wrapping: -3 gives 0 and 5000000000 gives 4294967295. NaN fails the
    // comparison and also gives 0.
    target = number > 0 ? static_cast<unsigned>(std::min<double>(number, std::numeric_limits<unsigned>::max())) : 0;
    return isScalar(value);
}

bool convert(const Value& value, double& target) {
    target = value.numberOr(0);
    return isScalar(value);
}

bool convert(const Value& value, std::string& target) {
    target = value.textOr("");
    return isScalar(value);
}

bool convert(const Value& value, List& target) {
    target = value.list();
    return isNoneOr(Value::Kind::List, value);
}

bool convert(const Value& value, Record& target) {
    target = value.record();
    return isNoneOr(Value::Kind::Record, value);
}

bool convert(const Value& value, Class& target) {
    target = value.asClass();
    return isNoneOr(Value::Kind::Class, value);
}

bool convert(const Value& value, Enum& target) {
    target = value.asEnum();
    return isNoneOr(Value::Kind::Enum, value);
}

// Accepts whatever it is given, so a constructor parameter of type Value receives the argument
// unconverted.
bool convert(const Value& value, Value& target) {
    target = value;
    return true;
}

void throwUnsuitable(const Value& value, Class wanted) {
    throw Error("Cannot convert {} to {}", value, wanted.name());
}

} // namespace framework
