/// Finds the object under a new touch, and carries the touch's events from it up to its stage.
#pragma once

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

#include <map>

namespace platform {

class TouchRouter {
public:
    TouchRouter(NativeStage& nativeStage, GpuStage& gpuStage) : nativeStage_(nativeStage), gpuStage_(gpuStage) {}

    /// What a touch that began at this window pixel would go to: the GPU stage itself when it meets nothing.
    Ref<DisplayObject> targetAt(Point windowPoint) const;

    void route(const PointerInput& input);

private:
    struct HeldTouch {
        /// Fixed when the touch begins, so that the stage hears its end even if the target is removed meanwhile.
        std::vector<Ref<DisplayObject>> chain;
        Ref<Stage> stage;
        Point global;
    };

    HeldTouch begin(Point windowPoint) const;

    NativeStage& nativeStage_;
    GpuStage& gpuStage_;
    std::map<std::int64_t, HeldTouch> held_;
};

} // namespace platform
