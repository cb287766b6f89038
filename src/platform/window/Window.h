/// The drawing surface with its OpenGL ES context: a real window, or a buffer that needs no display.
#pragma once

#include "platform/input/WindowEvent.h"

#include <memory>
#include <vector>

namespace platform {

class Window {
public:
    enum class Mode { Windowed, FullScreen, OffScreen };

    static constexpr double standardDpi = 96;

    /// Leaves the context current on this thread. Throws when there is no display or no OpenGL ES 2.
    Window(WindowSize size, Mode mode);
    ~Window();

    WindowSize size() const;
    WindowSize screenSize() const;
    double screenDpi() const;

    /// A real window confirms through `takeEvents`.
    void resize(WindowSize size);
    void minimize();
    void present();

    /// Returns early when there is an event to take. In the browser it returns at once, and the page's frames stop
    /// until then.
    void sleep(double seconds);
    /// Ends a sleep now, for what reaches the game other than through the window's events.
    void wake();
    /// What has happened since the last call, with each run of moves of one pointer reduced to its last.
    std::vector<WindowEvent> takeEvents();

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    Mode mode_;
};

} // namespace platform
