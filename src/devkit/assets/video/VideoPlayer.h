/// Plays a video on a canvas inside the game.
#pragma once

#include "devkit/assets/video/IVideoPlayer.h"
#include "platform/video/VideoStream.h"

namespace devkit {

/// ON_STARTED comes with the first picture. ON_COMPLETE comes at the end, and for a video that cannot be played.
class VideoPlayer final : public MessageDispatcher, public virtual IVideoPlayer {
public:
    void dispose() override;

    void play(const std::string& url, double volume = 1) override;
    /// Throws.
    void playFile(const std::string& file, double volume = 1) override;
    void stop() override;

    Ref<DisplayObjectContainer> canvas() const override { return container; }
    void setFullScreen(bool value) override { fullScreen = value; }
    void setWidth(double width) override { container->setWidth(width); }
    void setHeight(double height) override { container->setHeight(height); }

private:
    void onStarted(const Ref<Texture>& texture);
    void onEnded(const std::optional<std::string>& failure);

    Ref<DisplayObjectContainer> container = make<Sprite>();
    Ref<VideoStream> stream;
    Ref<DisplayObject> picture;
    std::shared_ptr<const void> drawingEveryFrame;
    bool fullScreen = false;
};

} // namespace devkit
