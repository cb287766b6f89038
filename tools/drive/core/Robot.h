/// Plays the running game as a person does: with fingers, keys, eyes and patience. Points are window pixels.
#pragma once

#include "platform/Runtime.h"
#include "platform/io/Bitmap.h"

namespace drive {

using namespace platform;

/// Every action runs the frames that it takes; none runs once the application has exited.
class Robot {
public:
    void runFrames(int count = 1);
    void wait(double seconds);
    /// False when the condition did not come true in time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    void press(Point point);
    void moveTo(Point point);
    void release();
    void tap(Point point);
    /// Throws when no touch can reach the object.
    void tap(const DisplayObject& object);
    void drag(Point from, Point to);

    void pressKey(KeyCode key);
    void type(const std::string& text);
    /// Any other event of the window.
    void send(const WindowEvent& event);

    /// Where a touch would go to the object or to something inside it, as near to its middle as can be.
    std::optional<Point> touchPointOf(const DisplayObject& object) const;
    /// The same for the topmost layer of that name that a touch can reach.
    std::optional<Point> touchPointOfLayer(std::string_view name) const;
    /// The objects that are shown on either stage, topmost first.
    std::vector<Ref<DisplayObject>> visibleObjects() const;
    std::vector<Ref<DisplayObject>> layersNamed(std::string_view name) const;
    std::vector<std::string> visibleTexts() const;
    bool seesText(std::string_view part) const;
    Bitmap screenshot() const;

private:
    Point finger_;
};

} // namespace drive
