/// The curves along which tweens move.
#pragma once

namespace platform {

enum class Easing {
    Linear,
    EaseIn,        ///< cubic
    EaseOut,       ///< cubic
    EaseInOutBack, ///< pulls back at the start and overshoots at the end
};

/// How far a movement has come when `ratio` (0 to 1) of its time has passed.
double ease(Easing easing, double ratio);

} // namespace platform
