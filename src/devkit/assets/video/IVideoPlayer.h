/// What the game asks of a video player, whether that draws inside the game or covers it.
#pragma once

#include "devkit/Prelude.h"
#include "platform/display/DisplayObjectContainer.h"

namespace devkit {

LARKMONT_ENUM(VideoPlayerMessage, ON_COMPLETE, ON_STARTED);

class IVideoPlayer : public virtual IMessageDispatcher {
public:
    virtual void play(const std::string& url, double volume = 1) = 0;
    /// `file` is a path or file address inside the game's folders.
    virtual void playFile(const std::string& file, double volume = 1) = 0;
    virtual void stop() = 0;

    /// Holds the picture while a video shows; empty for a player that covers the game.
    virtual Ref<DisplayObjectContainer> canvas() const = 0;
    virtual void setFullScreen(bool value) = 0;
    /// These scale the picture, so they have an effect from ON_STARTED on.
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;
};

} // namespace devkit
