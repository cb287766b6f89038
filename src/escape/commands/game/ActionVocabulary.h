/// Which commands each key of an action stands for.
#pragma once

#include "escape/commands/game/CommandQueue.h"
#include "escape/models/level/ILevelModel.h"

namespace escape {

/// Adds none for an unknown key or an empty value. A toggle is decided by the level as it stands now.
void queueCommandsOf(const ActionUnitVo& unit, const ILevelModel& level, CommandQueue& queue);

} // namespace escape
