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

/// Taking the cloud's progress never takes the player's back, since either side may be ahead on some levels and
/// behind on others. These give what is kept of both sides.
namespace merge {

/// Whether the cloud's profile has bought more hints, or else watched more videos. The profile is taken whole: coins
/// that one side has spent are not given back by the other.
bool takesCloudProfile(const Value& cloud, const Value& local);

/// Game-progress records: for each level, its completion, best rating, stars and completions from whichever side has
/// more. The device keeps its current level.
Value games(const Value& cloud, const Value& local);

/// Level slots: the side further within the level, with the hints that either side has bought. None where the cloud
/// has nothing, so that the device's records stay.
Value slots(const Value& cloud, const Value& local);

} // namespace merge

} // namespace escape
