/*
 * Ends the reading of broken level data with an error that names the owner's id and the key at
 * fault.
 */
#include "escape/models/common/LevelData.h"

namespace escape {

void refuseLevelData(const Value& owner, std::string_view key, std::string_view problem) {
    throw Error("Broken level data in '{}', key '{}': {}", owner["id"], key, problem);
}

const Value& requiredKey(const Value& owner, std::string_view key) {
    // Only null is refused; false, 0 and the empty text are values and pass.
    if (owner[key].isNull())
        refuseLevelData(owner, key, "it is missing");
    return owner[key];
}

} // namespace escape
