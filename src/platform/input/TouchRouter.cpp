/*
 * A new touch is hit-tested once, and the object found and its ancestors become the chain that
 * hears all its later events. Positions arrive in window pixels and are converted to the space of
 * the stage where the touch began.
 */
#include "platform/input/TouchRouter.h"

namespace platform {
namespace {

Point inStageSpace(const Stage& stage, Point windowPoint) {
    return stage.stageToWindow().inverted().apply(windowPoint);
}

} // namespace

Ref<DisplayObject> TouchRouter::targetAt(Point windowPoint) const {
    // The native stage is asked first, so its objects win over the GPU stage's.
    for (Stage* stage : std::initializer_list<Stage*>{&nativeStage_, &gpuStage_}) {
        if (!stage->viewport().contains(windowPoint))
            continue;
        if (auto hit = stage->hitTest(inStageSpace(*stage, windowPoint)))
            return hit;
    }
    return refTo(&gpuStage_);
}

void TouchRouter::route(const PointerInput& input) {
    if (input.phase == TouchPhase::Began && gpuStage_.isStarted())
        held_[input.id] = begin(input.position);
    const auto found = held_.find(input.id);
    if (found == held_.end())
        return;

    // A copy, because the entry may be erased below, and listeners may route further input while
    // the chain is still being walked.
    const HeldTouch before = found->second;
    const Point global = inStageSpace(*before.stage, input.position);
    if (input.phase == TouchPhase::Ended)
        held_.erase(found);
    else
        found->second.global = global;

    TouchEvent event({input.phase, global, before.global, input.id}, before.chain.front());
    for (const auto& object : before.chain)
        object->dispatchEvent(TouchEvent::TOUCH, event);
}

TouchRouter::HeldTouch TouchRouter::begin(Point windowPoint) const {
    HeldTouch touch;
    for (Ref<DisplayObject> object = targetAt(windowPoint); object; object = object->parent())
        touch.chain.push_back(object);
    touch.stage = touch.chain.front()->stage();
    touch.global = inStageSpace(*touch.stage, windowPoint);
    return touch;
}

} // namespace platform
