/*
 * Runs the game's window on a page's canvas through Emscripten. Browser callbacks turn mouse,
 * touch, key, resize and visibility events into window events and queue them in `Handles`, and
 * `takeEvents` hands over the whole queue. Sleeping pauses the main loop and sets a timer; queuing
 * an event, calling `wake` or the timer itself resumes it. The callbacks and the timer hold the
 * address of `Handles`, so the destructor detaches them before that memory is freed.
 */
#include "platform/window/Window.h"

#include "platform/Prelude.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <map>
#include <optional>
#include <string_view>

// The page's canvas, which its style stretches over the whole page. Its pixels are the device's, so the game draws
// as sharply as the screen shows, and every position from the browser is scaled by the device pixel ratio.
namespace platform {
namespace {

constexpr const char* canvas = "#canvas";

// Falls back to 1, so that sizes and positions are never scaled by zero.
double pixelRatio() {
    const double ratio = emscripten_get_device_pixel_ratio();
    return ratio > 0 ? ratio : 1;
}

/// Gives the canvas as many pixels as it covers on the screen.
WindowSize fitCanvas() {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(canvas, &width, &height);
    // A canvas styled 400 by 300 at a ratio of 1.5 gets 600 by 450 pixels.
    const WindowSize size{static_cast<int>(std::lround(width * pixelRatio())),
                          static_cast<int>(std::lround(height * pixelRatio()))};
    int current[2]{};
    emscripten_get_canvas_element_size(canvas, &current[0], &current[1]);
    // Setting a canvas's size clears it, even to the size it already has, so this is done only on
    // a change. A size that is not usable leaves the canvas alone, and its present size is
    // returned instead.
    if (size.isUsable() && (current[0] != size.width || current[1] != size.height))
        emscripten_set_canvas_element_size(canvas, size.width, size.height);
    return size.isUsable() ? size : WindowSize{current[0], current[1]};
}

// The browser counts from the corner of the page's visible area. The canvas starts there too, so
// scaling is enough: 100 at a ratio of 2 becomes 200.
Point onCanvas(long clientX, long clientY) {
    return {static_cast<double>(clientX) * pixelRatio(), static_cast<double>(clientY) * pixelRatio()};
}

// Looks the key up by the browser's name for what it means, not by its position. Keys outside the
// table give nothing, and `onKey` then tries them as characters.
std::optional<KeyInput> translateKey(const EmscriptenKeyboardEvent& key, bool pressed) {
    static const std::map<std::string_view, KeyCode> codes{
        {"Backspace", keys::BACKSPACE}, {"Enter", keys::ENTER},
        {"Escape", keys::ESCAPE},       {"End", keys::END},
        {"Home", keys::HOME},           {"ArrowLeft", keys::LEFT},
        {"ArrowRight", keys::RIGHT},    {"Delete", keys::DELETE},
        {"GoBack", keys::BACK},         {"BrowserBack", keys::BACK},
    };
    const auto known = codes.find(key.key);
    if (known == codes.end())
        return std::nullopt;
    // Holding the back key must not close one popup after another.
    if (key.repeat && (known->second == keys::ESCAPE || known->second == keys::BACK))
        return std::nullopt;
    return KeyInput{known->second, pressed};
}

/// A key that writes a character names it in one UTF-8 sequence; the others have names such as "Shift".
bool writesCharacter(const EmscriptenKeyboardEvent& key) {
    const std::string_view name = key.key;
    // With one of these modifiers held the key is taken for a shortcut, which is left to the
    // browser.
    if (name.empty() || key.ctrlKey || key.metaKey || key.altKey)
        return false;
    // The first byte tells how long a UTF-8 sequence is. "a" starts below 0x80 and is one byte
    // long, so it matches; "é" starts with 0xC3 and has its two; "Shift" starts like a single byte
    // but has five, so it is a name.
    const auto lead = static_cast<unsigned char>(name.front());
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return name.size() == length;
}

// True for two moves of the same pointer, where the later position replaces the earlier.
bool continuesMove(const WindowEvent& earlier, const WindowEvent& later) {
    const auto* first = std::get_if<PointerInput>(&earlier);
    const auto* second = std::get_if<PointerInput>(&later);
    return first && second && first->id == second->id && first->phase == TouchPhase::Moved &&
           second->phase == TouchPhase::Moved;
}

} // namespace

/// The browser calls these between frames; they only note what happened.
struct Window::Handles {
    // Stays 0 until the context is made.
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    // The canvas's pixels as last measured. `Window::size` returns this without asking the
    // browser.
    WindowSize size;
    std::vector<WindowEvent> events;
    // Set only by a left press on the canvas, so that moves and releases that belong to no such
    // press are ignored.
    bool mouseIsDown = false;
    /// The one finger that is followed, as the mouse is one pointer.
    std::optional<long> finger;
    /// While the page's frames are stopped, the timer that starts them again.
    std::optional<long> alarm;

    // Each event passes through here, so the queue is merged as it grows and `takeEvents` need not
    // do it. The wake comes last, when the event is already there for the resumed loop to find.
    void add(WindowEvent event) {
        if (!events.empty() && continuesMove(events.back(), event))
            events.pop_back();
        events.push_back(std::move(event));
        wake();
    }

    // A second call while asleep changes nothing: the first deadline stands, and the loop is not
    // paused twice.
    void sleep(double seconds) {
        if (alarm)
            return;
        emscripten_pause_main_loop();
        alarm = emscripten_set_timeout(onAlarm, seconds * 1000, this);
    }

    // Does nothing when awake, so `add` can call it for every event. The timer is cancelled so
    // that it cannot resume the loop again later.
    void wake() {
        if (!alarm)
            return;
        emscripten_clear_timeout(*std::exchange(alarm, std::nullopt));
        emscripten_resume_main_loop();
    }

    static void onAlarm(void* self) {
        auto& handles = *static_cast<Handles*>(self);
        // The timer has run out, so there is nothing to cancel; forgetting it marks the loop as
        // awake.
        handles.alarm.reset();
        emscripten_resume_main_loop();
    }

    // Returning true keeps the browser from acting on the event itself. That happens only for
    // events the game took; other buttons and idle moves are left to the page.
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* mouse, void* self) {
        auto& handles = *static_cast<Handles*>(self);
        const Point position = onCanvas(mouse->clientX, mouse->clientY);
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && mouse->button == 0) {
            handles.mouseIsDown = true;
            handles.add(PointerInput{TouchPhase::Began, position});
        } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && handles.mouseIsDown) {
            handles.add(PointerInput{TouchPhase::Moved, position});
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && mouse->button == 0 && handles.mouseIsDown) {
            handles.mouseIsDown = false;
            handles.add(PointerInput{TouchPhase::Ended, position});
        } else {
            return EM_FALSE;
        }
        return EM_TRUE;
    }

    // Taken whole, so that the browser makes no mouse events of its own from the finger.
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* touch, void* self) {
        auto& handles = *static_cast<Handles*>(self);
        for (int index = 0; index < touch->numTouches; ++index) {
            const EmscriptenTouchPoint& point = touch->touches[index];
            // The list also holds fingers that did not change, which are no news.
            if (!point.isChanged)
                continue;
            const Point position = onCanvas(point.clientX, point.clientY);
            // The first finger down is followed until it lifts. A second one is ignored for as
            // long as it stays down, even after the first has gone, because only a new touch start
            // can be taken up.
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !handles.finger) {
                handles.finger = point.identifier;
                handles.add(PointerInput{TouchPhase::Began, position, point.identifier});
            } else if (handles.finger == point.identifier) {
                // A touch that the browser cancels ends like a lifted one; otherwise the game
                // would go on seeing it held down.
                const bool lifted = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
                handles.add(PointerInput{lifted ? TouchPhase::Ended : TouchPhase::Moved, position, point.identifier});
                if (lifted)
                    handles.finger.reset();
            }
        }
        return EM_TRUE;
    }

    // Keys in the table report press and release. Characters are typed on the press alone, or each
    // would appear twice.
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* key, void* self) {
        auto& handles = *static_cast<Handles*>(self);
        const bool pressed = type == EMSCRIPTEN_EVENT_KEYDOWN;
        if (const auto input = translateKey(*key, pressed)) {
            handles.add(*input);
            return EM_TRUE;
        }
        if (pressed && writesCharacter(*key)) {
            handles.add(TypedText{key->key});
            return EM_TRUE;
        }
        return EM_FALSE;
    }

    static EM_BOOL onResize(int, const EmscriptenUiEvent*, void* self) {
        auto& handles = *static_cast<Handles*>(self);
        // The canvas is fitted before the event is queued, so the size in the event and the one
        // `Window::size` gives agree.
        handles.size = fitCanvas();
        handles.add(handles.size);
        return EM_FALSE;
    }

    // Hiding the page counts as deactivation, showing it again as activation.
    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* change, void* self) {
        static_cast<Handles*>(self)->add(Activation{!change->hidden});
        return EM_FALSE;
    }

    // Mouse moves and releases are heard on the whole window, so a drag that leaves the canvas is
    // still followed to its end. Touches need only the canvas, as a browser keeps sending them to
    // the element where they began.
    void listen() {
        emscripten_set_mousedown_callback(canvas, this, false, onMouse);
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onMouse);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onMouse);
        emscripten_set_touchstart_callback(canvas, this, false, onTouch);
        emscripten_set_touchmove_callback(canvas, this, false, onTouch);
        emscripten_set_touchend_callback(canvas, this, false, onTouch);
        emscripten_set_touchcancel_callback(canvas, this, false, onTouch);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onKey);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onKey);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onResize);
        emscripten_set_visibilitychange_callback(this, false, onVisibility);
    }

    void stopListening() {
        // A null callback removes a handler. Both targets are cleared of these kinds, whichever of
        // them `listen` used.
        for (const char* target : {canvas, static_cast<const char*>(EMSCRIPTEN_EVENT_TARGET_WINDOW)}) {
            emscripten_set_mousedown_callback(target, nullptr, false, nullptr);
            emscripten_set_mousemove_callback(target, nullptr, false, nullptr);
            emscripten_set_mouseup_callback(target, nullptr, false, nullptr);
            emscripten_set_keydown_callback(target, nullptr, false, nullptr);
            emscripten_set_keyup_callback(target, nullptr, false, nullptr);
            emscripten_set_resize_callback(target, nullptr, false, nullptr);
        }
        emscripten_set_touchstart_callback(canvas, nullptr, false, nullptr);
        emscripten_set_touchmove_callback(canvas, nullptr, false, nullptr);
        emscripten_set_touchend_callback(canvas, nullptr, false, nullptr);
        emscripten_set_touchcancel_callback(canvas, nullptr, false, nullptr);
        emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
    }
};

// The size asked for is ignored, since the page's style decides it.
Window::Window(WindowSize, Mode mode) : handles_(std::make_unique<Handles>()), mode_(mode) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Without alpha the page behind the canvas does not show through the picture.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    // WebGL 1 is the browser's counterpart of OpenGL ES 2.
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // Fitted before the context is made, so that the drawing buffer starts at the right size.
    handles_->size = fitCanvas();
    handles_->context = emscripten_webgl_create_context(canvas, &attributes);
    if (handles_->context <= 0)
        throw Error("Cannot start WebGL: this browser does not offer it, or has it turned off");
    emscripten_webgl_make_context_current(handles_->context);
    // Comes last: if the constructor throws above, no destructor runs, and no callback may be left
    // pointing at freed handles.
    handles_->listen();
}

Window::~Window() {
    handles_->stopListening();
    // A timer still pending would call `onAlarm` with handles that are gone.
    if (handles_->alarm)
        emscripten_clear_timeout(*handles_->alarm);
    emscripten_webgl_destroy_context(handles_->context);
}

WindowSize Window::size() const {
    return handles_->size;
}

WindowSize Window::screenSize() const {
    if (mode_ == Mode::FullScreen)
        return size();
    int width = 0;
    int height = 0;
    emscripten_get_screen_size(&width, &height);
    // The browser gives the screen in CSS pixels, so it is scaled to the device's, like the
    // canvas.
    const WindowSize screen{static_cast<int>(std::lround(width * pixelRatio())),
                            static_cast<int>(std::lround(height * pixelRatio()))};
    return screen.isUsable() ? screen : size();
}

double Window::screenDpi() const {
    // Takes 96 dots per inch for a ratio of 1, so a ratio of 2 gives 192.
    return standardDpi * pixelRatio();
}

// A page cannot change the size of its browser's window, so the game is told the size that it has.
void Window::resize(WindowSize) {
    // The answer takes the same path as a real change of size, and also ends a sleep.
    handles_->add(handles_->size);
}

void Window::minimize() {}

// The browser shows what was drawn when the frame's callback returns.
void Window::present() {}

void Window::sleep(double seconds) {
    // Zero or less does not pause the loop at all.
    if (seconds > 0)
        handles_->sleep(seconds);
}

void Window::wake() {
    handles_->wake();
}

std::vector<WindowEvent> Window::takeEvents() {
    // Leaves an empty queue for the callbacks to fill.
    return std::exchange(handles_->events, {});
}

} // namespace platform
