/// A value that remembers whether it was set, for the optional fields of conditions.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

template <class T>
struct Defined {
    T value{};
    bool isDefined = false;

    /// True when the expectation is set and the actual value contradicts it.
    static bool checkValue(Defined expected, T actual) { return expected.isDefined && expected.value != actual; }
};

using DefinedBoolean = Defined<bool>;
using DefinedInt = Defined<int>;

DefinedBoolean readDefinedBoolean(const Value& field);
DefinedInt readDefinedInt(const Value& field);

} // namespace devkit
