/// What the outside world does to the game, whether through a real window or through the driver.
#pragma once

#include "platform/geometry/Geometry.h"

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

using KeyCode = std::uint32_t;

namespace keys {
constexpr KeyCode BACKSPACE = 8;
constexpr KeyCode ENTER = 13;
constexpr KeyCode ESCAPE = 27;
constexpr KeyCode END = 35;
constexpr KeyCode HOME = 36;
constexpr KeyCode LEFT = 37;
constexpr KeyCode RIGHT = 39;
constexpr KeyCode DELETE = 46;
/// A phone's back key.
constexpr KeyCode BACK = 16777238;
} // namespace keys

/// A finger, or the mouse with its button down.
struct PointerInput {
    static constexpr std::int64_t mouse = -1;

    TouchPhase phase;
    /// In window pixels.
    Point position;
    std::int64_t id = mouse;
};

struct KeyInput {
    KeyCode code;
    bool pressed;
};

struct TypedText {
    std::string text;
};

struct WindowSize {
    int width = 0;
    int height = 0;

    bool isUsable() const { return width > 0 && height > 0 && width <= 8192 && height <= 8192; }
    Rectangle area() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }

    friend bool operator==(WindowSize, WindowSize) = default;
};

struct Activation {
    bool active;
};

/// The window has lost its picture.
struct Exposure {};

struct CloseRequest {};

using WindowEvent = std::variant<PointerInput, KeyInput, TypedText, WindowSize, Activation, Exposure, CloseRequest>;

} // namespace platform
