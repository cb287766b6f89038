/// How the readers of a level's configuration refuse broken data.
#pragma once

#include "escape/constraints/ApiVersion.h"
#include "escape/models/common/CommonVo.h"

namespace escape {

/// Throws an error that names the object and its key.
[[noreturn]] void refuseLevelData(const Value& owner, std::string_view key, std::string_view problem);

/// The owner's member; refuses the data when it is absent.
const Value& requiredKey(const Value& owner, std::string_view key);

/// Reads a part that has no id of its own, so that its errors name the object and the key that it stands under.
template <class Read>
auto readPartOf(const Value& owner, std::string_view key, Read read) {
    try {
        return read();
    } catch (const Error& error) {
        refuseLevelData(owner, key, error.what());
    }
}

} // namespace escape
