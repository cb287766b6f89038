/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into the game's own. The
 * constructor starts the video system, then the window, then the context, and `Handles` takes them
 * down in the opposite order. Events wait in SDL's queue until `takeEvents` translates them, drops
 * those of no interest and merges neighbouring moves. `sleep` waits on that same queue, which is
 * how `wake` can end it by pushing an event.
 */
#include "platform/window/Window.h"

#include "base/Error.h"
#include "platform/io/Owned.h"

#include <SDL.h>

#include <dlfcn.h>
#include <link.h>
#include <map>
#include <optional>
#include <string_view>

namespace platform {
namespace {

using WindowHandle = Owned<SDL_Window, SDL_DestroyWindow>;

// Holds SDL's video subsystem open for as long as it lives. It cannot be copied, as each copy
// would shut the subsystem down once more.
class VideoSystem {
public:
    // The hints come before SDL_InitSubSystem because the driver is chosen there. A real window
    // clears the driver hint, so that an off-screen one opened earlier in the same process does
    // not decide its driver.
    explicit VideoSystem(bool offScreen) {
        if (offScreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // SDL turns an interrupt into a close request, which nobody reads off screen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
        // Otherwise SDL would report a finger twice, as a touch and as a mouse made up from it.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error("Cannot open the display: {}", SDL_GetError());
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// With no display to talk to, SDL settles for a driver that shows nothing.
    bool fellBackToNothing() const {
        // A hint that is set, which SDL also reads from the environment, means that the driver was
        // asked for by name. That is no fallback, even if the driver shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
    }
};

/// GL drivers keep global state that they never free, so unloading one with its window would leak that state.
void keepDriversLoaded() {
    // The names are gathered first and the libraries opened afterwards, so that the loader's list
    // is not walked and used by dlopen at the same time.
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    // RTLD_NOLOAD loads nothing new and only finds what is already there; RTLD_NODELETE then keeps
    // it in memory until the process ends.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// SDL reads the GL attributes when it creates the window, so they are set before it, and again for
// each window that `resize` opens off screen.
WindowHandle openWindow(WindowSize size, Window::Mode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The full-screen flag takes the desktop's resolution, so `size` does not decide the window's
    // size in that mode.
    const Uint32 flags = mode == Window::Mode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    WindowHandle window(SDL_CreateWindow("Larkmont", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                         size.height, SDL_WINDOW_OPENGL | flags));
    if (!window)
        throw Error("Cannot open an OpenGL ES 2 window: {}", SDL_GetError());
    return window;
}

// Gives nothing for keys outside the table. The characters they write arrive separately, as
// SDL_TEXTINPUT.
std::optional<WindowEvent> translateKey(const SDL_KeyboardEvent& key) {
    static const std::map<SDL_Keycode, KeyCode> codes{
        {SDLK_BACKSPACE, keys::BACKSPACE}, {SDLK_RETURN, keys::ENTER},
        {SDLK_ESCAPE, keys::ESCAPE},       {SDLK_END, keys::END},
        {SDLK_HOME, keys::HOME},           {SDLK_LEFT, keys::LEFT},
        {SDLK_RIGHT, keys::RIGHT},         {SDLK_DELETE, keys::DELETE},
        {SDLK_AC_BACK, keys::BACK},
    };
    const bool pressed = key.state == SDL_PRESSED;
    // Paste is matched by the key's position, not its letter, so it stays on the same key in every
    // layout. The clipboard's text comes through as if it had been typed, and SDL's copy of it is
    // freed here.
    if (pressed && key.keysym.scancode == SDL_SCANCODE_V && (key.keysym.mod & KMOD_CTRL))
        return TypedText{Owned<char, SDL_free>(SDL_GetClipboardText()).get()};
    const auto known = codes.find(key.keysym.sym);
    if (known == codes.end())
        return std::nullopt;
    // Holding the back key must not close one popup after another.
    if (key.repeat && (known->second == keys::ESCAPE || known->second == keys::BACK))
        return std::nullopt;
    return KeyInput{known->second, pressed};
}

// SIZE_CHANGED also follows a call to SDL_SetWindowSize, unlike SDL's RESIZED event, so a size
// that the game asked for itself is confirmed here too.
std::optional<WindowEvent> translateWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowSize{change.data1, change.data2};
    case SDL_WINDOWEVENT_EXPOSED: return Exposure{};
    case SDL_WINDOWEVENT_MINIMIZED: return Activation{false};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return Activation{true};
    default: return std::nullopt;
    }
}

// Other buttons give no event. For a motion, `leftButton` tells whether the button is held, so
// moving the mouse without pressing it reports nothing.
std::optional<WindowEvent> mouse(TouchPhase phase, bool leftButton, double x, double y) {
    if (!leftButton)
        return std::nullopt;
    return PointerInput{phase, {x, y}};
}

// SDL gives a finger's position as a fraction of the window: 0.25 across a window 800 wide becomes
// 200.
WindowEvent finger(TouchPhase phase, const SDL_TouchFingerEvent& touch, WindowSize size) {
    return PointerInput{phase, {touch.x * size.width, touch.y * size.height}, touch.fingerId};
}

std::optional<WindowEvent> translate(const SDL_Event& event, WindowSize size) {
    // Only a reference into SDL's union, read in the two button cases, where that member is the
    // valid one.
    const auto& button = event.button;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return mouse(TouchPhase::Began, button.button == SDL_BUTTON_LEFT, button.x, button.y);
    case SDL_MOUSEBUTTONUP: return mouse(TouchPhase::Ended, button.button == SDL_BUTTON_LEFT, button.x, button.y);
    case SDL_MOUSEMOTION:
        return mouse(TouchPhase::Moved, event.motion.state & SDL_BUTTON_LMASK, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return finger(TouchPhase::Began, event.tfinger, size);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved, event.tfinger, size);
    case SDL_FINGERUP: return finger(TouchPhase::Ended, event.tfinger, size);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translateKey(event.key);
    case SDL_TEXTINPUT: return TypedText{event.text.text};
    case SDL_WINDOWEVENT: return translateWindowChange(event.window);
    case SDL_QUIT: return CloseRequest{};
    default: return std::nullopt;
    }
}

// True when both are moves of the same pointer, so that the later one can stand for both. A press
// or a release is never merged away.
bool continuesMove(const WindowEvent& earlier, const WindowEvent& later) {
    const auto* first = std::get_if<PointerInput>(&earlier);
    const auto* second = std::get_if<PointerInput>(&later);
    return first && second && first->id == second->id && first->phase == TouchPhase::Moved &&
           second->phase == TouchPhase::Moved;
}

} // namespace

// Members are destroyed from the last to the first: the context, then its window, then the video
// system that both depend on.
struct Window::Handles {
    explicit Handles(bool offScreen) : video(offScreen) {}

    VideoSystem video;
    WindowHandle window;
    Owned<void, SDL_GL_DeleteContext> context;
};

// `handles_` is complete before anything in the body can throw, so a failure halfway still closes
// what was opened.
Window::Window(WindowSize size, Mode mode) : handles_(std::make_unique<Handles>(mode == Mode::OffScreen)), mode_(mode) {
    if (handles_->video.fellBackToNothing())
        throw Error("Cannot open a window: there is no display");
    handles_->window = openWindow(size, mode);
    handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
    if (!handles_->context)
        throw Error("Cannot start OpenGL ES 2: {}", SDL_GetError());
    // Asks that `present` wait for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
    // Comes after the context is made, when the GL driver's libraries have been loaded and can be
    // found.
    keepDriversLoaded();
}

// Defined here because `Handles` is complete only in this source.
Window::~Window() = default;

WindowSize Window::size() const {
    WindowSize size;
    SDL_GetWindowSize(handles_->window.get(), &size.width, &size.height);
    return size;
}

WindowSize Window::screenSize() const {
    SDL_DisplayMode screen;
    // Without a display index the mode query fails as well, so one check covers both calls.
    const bool known = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(handles_->window.get()), &screen) == 0;
    return known ? WindowSize{screen.w, screen.h} : size();
}

double Window::screenDpi() const {
    float dpi = 0;
    const bool known =
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(handles_->window.get()), &dpi, nullptr, nullptr) == 0;
    return known ? dpi : standardDpi;
}

// Off screen, the new window is opened and the context attached to it before the assignment
// destroys the old one. If opening throws, the old window is still in place.
void Window::resize(WindowSize size) {
    if (mode_ != Mode::OffScreen) {
        SDL_SetWindowSize(handles_->window.get(), size.width, size.height);
        return;
    }
    // An off-screen buffer cannot grow, so the context moves, with its textures, to a new one.
    auto replacement = openWindow(size, mode_);
    SDL_GL_MakeCurrent(replacement.get(), handles_->context.get());
    handles_->window = std::move(replacement);
}

void Window::minimize() {
    SDL_MinimizeWindow(handles_->window.get());
}

void Window::present() {
    SDL_GL_SwapWindow(handles_->window.get());
}

void Window::sleep(double seconds) {
    // With a null pointer SDL leaves the event in the queue for `takeEvents`. The time is cut to
    // whole milliseconds: 0.0167 seconds waits 16.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

// An event of no kind that the game reads, which SDL lets any thread send.
void Window::wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

std::vector<WindowEvent> Window::takeEvents() {
    std::vector<WindowEvent> events;
    for (SDL_Event raw; SDL_PollEvent(&raw);) {
        // The size is asked for anew for each event, as it scales the fingers' positions.
        if (auto event = translate(raw, size())) {
            // Only neighbours merge: began, moved, moved, ended comes out as began, moved, ended,
            // but moves of two fingers in turn all stay.
            if (!events.empty() && continuesMove(events.back(), *event))
                events.pop_back();
            events.push_back(std::move(*event));
        }
    }
    return events;
}

} // namespace platform
