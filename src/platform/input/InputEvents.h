/// Touches and keys as listeners receive them.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/input/WindowEvent.h"

namespace platform {

/// One finger at one moment; a plain value that may be kept.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// In the stage's space.
    Point global;
    Point previousGlobal;
    std::int64_t id = PointerInput::mouse;

    Point getLocation(const DisplayObject& space) const { return space.globalToLocal(global); }
    /// Since the touch's previous event.
    Point getMovement(const DisplayObject& space) const {
        return getLocation(space) - space.globalToLocal(previousGlobal);
    }
};

/// Goes to the object on which the touch began, wherever the finger is now, then to each ancestor up to the stage.
class TouchEvent : public Event {
public:
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    TouchEvent(const Touch& touch, Ref<DisplayObject> target) : touch(touch), target(std::move(target)) {}

    const Touch touch;
    /// The object on which the touch began; the stage when it began on nothing.
    const Ref<DisplayObject> target;
};

class KeyboardEvent : public Event {
public:
    /// Sent by the application.
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    /// Sent by the native stage.
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    explicit KeyboardEvent(KeyCode keyCode) : keyCode(keyCode) {}

    /// Keeps the back key from leaving the application.
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

    const KeyCode keyCode;

private:
    bool prevented_ = false;
};

} // namespace platform
