/*
 * Backs the object references with their two errors and with the way from a plain object to its
 * shared owner.
 */
#include "base/Object.h"

#include "base/Error.h"

namespace base {

void throwMissing(Class type) {
    throw Error("A required {} is missing", type.name());
}

Object::~Object() = default;

std::shared_ptr<Object> Object::owningPointer() const {
    // Locking yields null, not an exception, when nothing owns the object.
    auto owner = std::const_pointer_cast<Object>(weak_from_this().lock());
    if (!owner)
        throw Error("This {} has no owner: create it with make(), and hand it out in init()", ownClass().name());
    return owner;
}

} // namespace base
