/*
 * Pairs a field's converted value with whether the field was there at all.
 */
#include "devkit/primitives/Defined.h"

namespace devkit {

DefinedBoolean readDefinedBoolean(const Value& field) {
    return {field.truthy(), field.present()};
}

DefinedInt readDefinedInt(const Value& field) {
    return {field.toInt(), field.present()};
}

} // namespace devkit
