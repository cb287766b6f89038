/*
 * Supplies a default snapshot that throws, so a model without its own override fails only when its
 * snapshot is asked for.
 */
#include "escape/models/common/AppObjectModel.h"

namespace escape {

AbstractAppObjectModelImmutable::AbstractAppObjectModelImmutable() = default;
AbstractAppObjectModelImmutable::~AbstractAppObjectModelImmutable() = default;

Value AbstractAppObjectModelImmutable::snapshot() const {
    throw Error("Override this method!");
}

} // namespace escape
