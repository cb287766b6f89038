/*
 * Converts the native screen size to root units: 1080 pixels at a scale of 2 are 540 units.
 */
#include "devkit/ui/StageUtils.h"

namespace devkit {

double ScenixStageUtils::stageWidth() {
    return runtime().nativeStage().stageWidth() / runtime().stage().root().scale();
}

double ScenixStageUtils::stageHeight() {
    return runtime().nativeStage().stageHeight() / runtime().stage().root().scale() - bottomOffset();
}

void ScenixStageUtils::setBottomOffset(int offset) {
    GpuStage& stage = runtime().stage();
    // Stores the offset first, so that resize listeners already measure with it; an unchanged
    // offset sends nothing.
    if (std::exchange(stage.bottomOffset, offset) != offset)
        stage.dispatchResize(stage.stageWidth(), stage.stageHeight());
}

} // namespace devkit
