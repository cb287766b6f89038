/// Where dynamic values meet C++ types: the kind under which a value is filed, and its conversion on the way out.
#pragma once

#include "base/Value.h"

namespace framework {

using namespace base;

/// How a T is passed around: objects by reference, all other kinds by value.
template <class T>
using Held = std::conditional_t<std::derived_from<T, Object>, Ref<T>, T>;

/// An object that can stand as message data, or carry a pool's busy flag, by naming its properties.
class IProperties : public virtual Object {
public:
    virtual Record properties() const = 0;
};

/// `int` for a whole number within 32 bits, `double` for any other, a constant's family, an object's own class.
Class kindOf(const Value& value);

/// Each answers false when the value does not suit the target. None gives the target's zero value.
bool convert(const Value& value, bool& target);
bool convert(const Value& value, int& target);
bool convert(const Value& value, unsigned& target);
bool convert(const Value& value, double& target);
bool convert(const Value& value, std::string& target);
bool convert(const Value& value, List& target);
bool convert(const Value& value, Record& target);
bool convert(const Value& value, Class& target);
bool convert(const Value& value, Enum& target);
bool convert(const Value& value, Value& target);

template <NamedEnum Family>
bool convert(const Value& value, Family& target) {
    const bool suits = value.asEnum().is<Family>();
    target = suits ? value.asEnum().as<Family>() : Family{};
    return suits || value.isNull();
}

template <class T>
bool convert(const Value& value, Ref<T>& target) {
    target = value.as<T>();
    return target || value.isNull();
}

template <class T>
concept Convertible = requires(const Value& value, T& target) {
    convert(value, target);
};

[[noreturn]] void throwUnsuitable(const Value& value, Class wanted);

/// Throws when the value does not suit.
template <class T>
Held<T> fromValue(const Value& value) {
    Held<T> target{};
    if (!convert(value, target))
        throwUnsuitable(value, classOf<T>);
    return target;
}

} // namespace framework
