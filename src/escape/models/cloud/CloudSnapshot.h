/// The player's whole progress as one record: {"user": profile, "game": catalogue, "levels": [slot of level_0, ...]}.
/// A slot is a level's stored snapshot, with its bought hints under "hints", or null.
#pragma once

#include "escape/Prelude.h"

namespace escape {

/// Whether every piece of the record can be stored and restored. A piece may be absent.
bool isWellFormedCloudSnapshot(const Value& snapshot);

/// Compares the completed levels, then the profiles, then the progress within levels; the first difference decides.
/// The cloud is looked at first, so it wins when it is ahead on any level.
bool isCloudAhead(const Value& cloud, const Value& local);

} // namespace escape
