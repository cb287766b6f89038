/// The logical stage: the visible screen, measured in the units of the display list's root.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

struct ScenixStageUtils {
    static double stageWidth();
    /// Less the bottom offset.
    static double stageHeight();

    /// A band at the bottom of the screen that aligned content leaves free. A change lays everything out again.
    static int bottomOffset() { return runtime().stage().bottomOffset; }
    static void setBottomOffset(int offset);
};

} // namespace devkit
