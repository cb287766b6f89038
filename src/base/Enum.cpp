/*
 * Finds a constant's name by its position in the comma-separated list that LARKMONT_ENUM records,
 * and guards conversions to a family.
 */
#include "base/Enum.h"

#include "base/Error.h"

namespace base {

std::string_view Enum::name() const {
    if (!description)
        return "null";
    std::string_view names = description->names;
    // The value serves as the position, so constants must count up from 0: index 2 in "A, B, C"
    // drops two names and leaves " C" to be trimmed.
    for (int skipped = 0; skipped < index; ++skipped)
        names.remove_prefix(names.find(',') + 1);
    return trim(names.substr(0, names.find(',')));
}

void Enum::requireFamily(Class wanted) const {
    if (family() != wanted)
        throw Error("{} is not a {}", name(), wanted.name());
}

} // namespace base
