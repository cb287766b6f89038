/// Where the stages are shown. Off screen, GL is not started until a picture is asked for.
#pragma once

#include "platform/Options.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/io/Bitmap.h"

namespace platform {

class Renderer;
class Window;

class Screen {
public:
    /// Opens the window, unless the options say off screen; throws when it cannot.
    Screen(const Options& options, GpuStage& gpuStage, NativeStage& nativeStage);
    ~Screen();

    WindowSize size() const { return size_; }
    /// Of the whole monitor; a phone's window, or one off screen, is all of its screen.
    WindowSize fullSize() const;
    double dpi() const;

    /// The new size comes back as an event. Throws when it is no size for a window.
    void requestSize(WindowSize size);
    /// Fits the stages to the window's new size, and lets their listeners know.
    void resized(WindowSize size);
    void minimize();
    /// For a real window; returns early when there is an event to take, or on `wake`.
    void sleep(double seconds);
    void wake();
    std::vector<WindowEvent> takeEvents();

    /// False while nothing has changed and the GPU stage skips such frames.
    bool isOutOfDate() const;
    /// Draws and presents a frame.
    void refresh();
    /// Draws a frame without presenting it.
    void draw();
    Bitmap screenshot();
    /// The object's content alone, from its own units through `transform`, in a picture of that size.
    Bitmap picture(DisplayObject& object, const Matrix& transform, WindowSize size);
    /// Uploads the texture with the next frame, rather than holding up the first one that shows it.
    void preload(const Ref<Texture>& texture);

    long framesDrawn() const { return framesDrawn_; }
    /// Of the last frame drawn.
    int drawCalls() const;

private:
    /// Off screen, GL starts with the first picture asked for.
    void startDrawing();
    void fitStages();

    const Options& options_;
    GpuStage& gpuStage_;
    NativeStage& nativeStage_;
    WindowSize size_;
    std::vector<WindowEvent> ownEvents_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::weak_ptr<Texture>> preloads_;
    long framesDrawn_ = 0;
};

} // namespace platform
