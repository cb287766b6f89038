/*
 * Adds the lock screens, and two parts that they are built from, to the registry package that the
 * caller passes in.
 */
#include "content/minigames/MiniGameClasses.h"

#include "content/minigames/BoxLockUI.h"
#include "content/minigames/ColorLockUI.h"
#include "content/minigames/ComputerLockUI.h"
#include "content/minigames/DialLocks.h"
#include "content/minigames/DoorLockUI.h"
#include "content/minigames/ExitLockUI.h"
#include "content/minigames/GreenBoxLockUI.h"
#include "content/minigames/RadioPhoneLockUI.h"
#include "content/minigames/ResistorsLockUI.h"
#include "content/minigames/RotationCircle.h"
#include "content/minigames/SafeLockUI.h"
#include "content/minigames/TumblerLocks.h"

namespace content {

// The last call adds parts and not screens: the wheel that GreenBoxLockUI makes for itself, and
// the dial that RotationLockMiniGameUI keeps a list of.
void registerMiniGameClasses(ClassRegistry::Package package) {
    package.add<BoxtopLockUI, BigTableLockUI, ToolboxLockUI, BathRoomLockUI, SafeDoorLockUI>();
    package.add<StudioDoorLockUI, SecondDoorLockUI, LiftDoorLockUI>();
    package.add<RotationLockMiniGameUI, PurpleRoomLockUI>();
    package.add<GreenBoxLockUI, BoxLockUI, ResistorsLockUI, DoorLockUI, ExitLockUI>();
    package.add<ColorLockUI, ComputerLockUI, RadioPhoneLockUI, SafeLockUI>();
    package.add<GreenBoxElementUI, RotationCircle>();
}

} // namespace content
