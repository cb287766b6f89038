/// Moves properties of a display object to new values over time.
#pragma once

#include "platform/clock/Easing.h"
#include "platform/clock/FrameClock.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// `tween->reset(cover, 0.3, Easing::EaseIn).fadeTo(1).onComplete({this, &Fade::covered}).start();`
///
/// Each property starts from the value that it has when the tween first advances past its delay. The target is not
/// kept alive.
class Tween final : public Animatable {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

    /// An idle tween, which counts as complete until it is reset.
    Tween() = default;
    Tween(const Ref<DisplayObject>& target, double seconds, Easing easing = Easing::Linear);

    /// Takes the tween off the clock and forgets its properties, delay and callback; also from within that callback.
    Tween& reset(const Ref<DisplayObject>& target, double seconds, Easing easing = Easing::Linear);

    Tween& animate(Property property, double to);
    Tween& moveTo(double x, double y) { return animate(Property::X, x).animate(Property::Y, y); }
    Tween& scaleTo(double scale) { return animate(Property::ScaleX, scale).animate(Property::ScaleY, scale); }
    Tween& fadeTo(double alpha) { return animate(Property::Alpha, alpha); }
    /// The shorter way round, which animate() does not take.
    Tween& rotateTo(double radians);
    Tween& setDelay(double seconds);
    /// Called after the tween has left the clock.
    Tween& onComplete(Callback<> callback);

    /// Joins the game's frame clock; leaveClock() stops the tween where it is.
    void start();

    double totalTime() const { return totalTime_; }
    bool isComplete() const { return complete_; }

    void advanceTime(double seconds) override;

private:
    struct Track {
        Property property;
        double to;
        bool shorterWay = false;
        std::optional<double> from;
    };

    void apply(DisplayObject& target, double progress);

    std::weak_ptr<DisplayObject> target_;
    std::vector<Track> tracks_;
    Callback<> onComplete_;
    Easing easing_ = Easing::Linear;
    double totalTime_ = 0;
    /// Negative during the delay.
    double currentTime_ = 0;
    bool complete_ = true;
};

} // namespace platform
