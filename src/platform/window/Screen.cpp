/*
 * Joins the two stages to a window and a renderer, on screen or off. On screen the window exists
 * from the start and supplies size and events. Off screen, requests become events in a list of its
 * own, and the window and renderer are made at the first drawing. In both cases the stages learn
 * of a new size through resized.
 */
#include "platform/window/Screen.h"

#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace platform {

Screen::Screen(const Options& options, GpuStage& gpuStage, NativeStage& nativeStage)
    : options_(options), gpuStage_(gpuStage), nativeStage_(nativeStage), size_(options.window) {
    if (!options.offScreen) {
        window_ =
            std::make_unique<Window>(size_, options.fullScreen ? Window::Mode::FullScreen : Window::Mode::Windowed);
        // The window may come out at another size than the one asked for, as in full screen.
        size_ = window_->size();
    }
    fitStages();
}

// Defaulted here, where Window and Renderer are complete types that can be deleted.
Screen::~Screen() = default;

WindowSize Screen::fullSize() const {
    return options_.offScreen || options_.isMobile() ? size_ : window_->screenSize();
}

double Screen::dpi() const {
    return options_.offScreen ? Window::standardDpi : window_->screenDpi();
}

void Screen::requestSize(WindowSize size) {
    if (!size.isUsable())
        throw Error("Cannot set the window size to {}x{}", size.width, size.height);
    // Only an event is queued; size_ stays as it is until resized is called.
    if (options_.offScreen)
        ownEvents_.push_back(size);
    else
        window_->resize(size);
}

void Screen::resized(WindowSize size) {
    // A repeated size stops here, so the stages hear only of real changes.
    if (std::exchange(size_, size) == size)
        return;
    if (options_.offScreen && window_)
        window_->resize(size);
    // The viewports are set first, so resize listeners already find the new ones.
    fitStages();
    nativeStage_.dispatchResize(size.width, size.height);
    gpuStage_.dispatchResize(size.width, size.height);
}

void Screen::minimize() {
    if (options_.offScreen)
        ownEvents_.push_back(Activation{false});
    else
        window_->minimize();
}

void Screen::sleep(double seconds) {
    window_->sleep(seconds);
}

void Screen::wake() {
    if (window_ && !options_.offScreen)
        window_->wake();
}

std::vector<WindowEvent> Screen::takeEvents() {
    // Handing the list over also empties it, so each event is taken once.
    return options_.offScreen ? std::exchange(ownEvents_, {}) : window_->takeEvents();
}

bool Screen::isOutOfDate() const {
    return gpuStage_.hasChanged() || nativeStage_.hasChanged() || !gpuStage_.skipUnchangedFrames();
}

void Screen::refresh() {
    // Marked before drawing, so a change made while drawing still calls for another frame.
    gpuStage_.markDrawn();
    nativeStage_.markDrawn();
    draw();
    // Must follow draw, which makes the window if there is none yet.
    window_->present();
}

void Screen::startDrawing() {
    if (!window_)
        window_ = std::make_unique<Window>(size_, Window::Mode::OffScreen);
    if (!renderer_)
        renderer_ = std::make_unique<Renderer>();
}

void Screen::draw() {
    startDrawing();
    // The list is taken whole, so each preload is tried once. Textures that are gone or have no
    // pixels are passed over.
    for (const auto& waiting : std::exchange(preloads_, {}))
        if (const auto texture = waiting.lock(); texture && texture->pixels())
            renderer_->uploaded(*texture);
    renderer_->drawFrame(size_, {&gpuStage_, &nativeStage_});
    ++framesDrawn_;
}

void Screen::preload(const Ref<Texture>& texture) {
    // Without this, the list would keep growing with dead entries while nothing is drawn.
    std::erase_if(preloads_, [](const auto& waiting) { return waiting.expired(); });
    preloads_.emplace_back(std::shared_ptr<Texture>(texture));
}

Bitmap Screen::screenshot() {
    // Draws a fresh frame, which counts in framesDrawn_, but neither presents it nor marks the
    // stages as drawn, so a refresh that was due remains due.
    draw();
    return renderer_->readPixels(size_);
}

Bitmap Screen::picture(DisplayObject& object, const Matrix& transform, WindowSize size) {
    // A picture may be asked for before the first frame, when there is no renderer yet.
    startDrawing();
    return renderer_->drawPicture(object, transform, size);
}

int Screen::drawCalls() const {
    return renderer_ ? renderer_->drawCalls() : 0;
}

void Screen::fitStages() {
    nativeStage_.setViewport(size_.area(), size_.width, size_.height);
    gpuStage_.setViewport(size_.area(), size_.width, size_.height);
}

} // namespace platform
