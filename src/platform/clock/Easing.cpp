/*
 * Turns the share of time passed into the share of distance covered, making the other curves by
 * mirroring ones that ease in.
 */
#include "platform/clock/Easing.h"

namespace platform {
namespace {

double cubic(double ratio) {
    return ratio * ratio * ratio;
}

double pullBack(double ratio) {
    constexpr double overshoot = 1.70158;
    return ratio * ratio * ((overshoot + 1) * ratio - overshoot);
}

} // namespace

double ease(Easing easing, double ratio) {
    switch (easing) {
    case Easing::EaseIn: return cubic(ratio);
    case Easing::EaseOut: return 1 - cubic(1 - ratio);
    // At 0.25 this gives pullBack(0.5) / 2, about -0.044, so results may leave 0..1.
    case Easing::EaseInOutBack: return ratio < 0.5 ? pullBack(2 * ratio) / 2 : 1 - pullBack(2 - 2 * ratio) / 2;
    case Easing::Linear: break;
    }
    return ratio;
}

} // namespace platform
