/// A round dial that follows the finger, and snaps to its step when it is let go.
#pragma once

#include "content/Prelude.h"

namespace content {

/// Angles are whole degrees, clockwise; half a turn is 180 and never -180.
class RotationCircle final : public Sprite {
public:
    /// Follows a release that turned the dial, even if it snaps back.
    static constexpr EventType<Event> ROTATE_COMPLETE{"rotateComplete"};
    /// Follows a release that did not turn the dial.
    static constexpr EventType<Event> TAPPED{"dialTapped"};

    /// Whether the dial may be dragged to an angle.
    using AngleTest = std::function<bool(double degrees)>;

    /// The dial takes the art, which turns about its origin, out of its parent. With a step of 0 it never settles.
    RotationCircle(std::string id, Ref<DisplayObject> art, int correctAngle, int step = 0, int startAngle = 0,
                   AngleTest isAllowed = {});

    void init() override;
    void dispose() override;

    const std::string& id() const { return id_; }
    const Ref<DisplayObject>& assets() const { return art; }

    /// Where the dial has settled.
    int angle() const { return angle_; }
    int correctAngle() const { return correctAngle_; }
    void setCorrectAngle(int degrees) { correctAngle_ = degrees; }
    bool isCorrectAngle() const { return angle_ == correctAngle_; }

private:
    /// In radians.
    struct Grip {
        double startRotation;
        double startBearing;
        double previousRotation;
    };

    DisplayObject* contentAt(Point point) override;
    void onTouch(TouchEvent& event);
    double bearingOf(const Touch& touch) const;
    void follow(const Touch& touch);
    void letGo();
    void snap();

    const std::string id_;
    const Ref<DisplayObject> art;
    const double radius;
    const int step;
    const AngleTest isAllowed;
    int correctAngle_;
    int angle_;

    std::optional<Grip> grip;
    const Ref<Tween> snapping = make<Tween>();
};

} // namespace content
